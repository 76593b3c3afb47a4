// PELICAN HEIST's effects and speech, and the sound script that loads them onto both cards.
#include <algorithm>

#include "content/kit/audio/sound_file.h"
#include "content/kit/base/require.h"
#include "content/plh/sounds/samples.h"
#include "games/PLH/defs/sounds.h"
#include "pc/format.h"

namespace heist {
namespace {

constexpr int kLoudest = 127;

Samples allSamples(const kit::Output& out) {
    Samples samples;
    for (Samples family :
         {bankSounds(), gunSounds(), enemySounds(), showSounds(out.readSource("prowl.txt")), spokenLines()})
        std::ranges::move(family, std::back_inserter(samples));
    std::ranges::sort(samples, {}, &Sample::number);
    return samples;
}

// Every sound number that an event leads to has its sample.
void requireEveryEvent(const Samples& samples) {
    for (const int sound : plh::defaultSoundNumbers()) {
        const bool found = std::ranges::any_of(samples, [&](const Sample& sample) { return sample.number == sound; });
        kit::require(found, pc::format("sound %d", sound), "no sample for an event's sound");
    }
}

void saveAll(kit::Output& out) {
    const Samples samples = allSamples(out);
    requireEveryEvent(samples);
    std::string script = "CDAUDIO 2\n";
    std::size_t bytes = 0;
    int last = -1;
    for (const auto& [number, name, volume, sound] : samples) {
        kit::require(number > last && number < plh::kPlayableSounds, name, "a number out of order or too high");
        kit::require(volume >= 0 && volume <= kLoudest, name, "a volume out of range");
        kit::requireAtMost(name.size(), kit::kLongestFileName, name, "letters");
        last = number;
        bytes += saveSound(out, "sounds/" + name + ".wav", sound);
        const char loops = number == plh::kLoopingSound ? 'Y' : 'N';
        script += pc::format("SOUND %d sounds\\%s.wav %c %d\n", number, name, loops, volume);
    }
    kit::requireAtMost(bytes, kit::kSoundCardMemory, "sounds", "bytes");
    out.writeText(plh::kSoundScript, script);
}

}  // namespace
}  // namespace heist

int main(int argc, char** argv) { return kit::generate(argc, argv, {.directory = "PLH"}, heist::saveAll); }
