// VK7's effects and speech, the script that loads them, and their volumes.
#include <algorithm>

#include "content/kit/audio/sound_file.h"
#include "content/vk7/sounds/balance.h"
#include "content/vk7/sounds/sample.h"
#include "games/VK7/defs/files.h"
#include "pc/format.h"

namespace temple {
namespace {

Samples allSamples() {
    Samples samples;
    for (const auto family : {bodySounds, weaponSounds, arenaSounds, eggSounds, showSounds, spokenLines}) {
        std::ranges::move(family(), std::back_inserter(samples));
    }
    std::ranges::sort(samples, {}, &Sample::number);
    return samples;
}

void saveSamples(kit::Output& out) {
    std::string script;
    std::size_t bytes = 0;
    for (const auto& [number, name, sound] : allSamples()) {
        kit::requireAtMost(name.size(), kit::kLongestFileName, name, "letters");
        bytes += saveSound(out, "sounds/" + name + ".wav", sound);
        script += pc::format("SOUND %d sounds\\%s.wav N\n", games::numberOf(number), name);
    }
    kit::requireAtMost(bytes, kit::kSoundCardMemory, "sounds", "bytes");
    out.writeText(std::string(vk7::kSoundScriptFile), script);
}

}  // namespace
}  // namespace temple

int main(int argc, char** argv) {
    return kit::generate(argc, argv, {.directory = "VK7"}, [](kit::Output& out) {
        temple::saveSamples(out);
        out.writeText(std::string(vk7::kVolumesFile), temple::volumesText());
        out.writeText("runfiles\\volumes", temple::mixerText());
    });
}
