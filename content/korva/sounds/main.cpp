// KORVA's effects and speech, the two consoles' scripts that load them, the list that names the scripts, the
// volume table, and the control board's mixer settings.
#include <algorithm>
#include <set>

#include "content/kit/audio/sound_file.h"
#include "content/kit/base/require.h"
#include "content/korva/sounds/samples.h"
#include "games/KORVA/defs/files.h"
#include "games/KORVA/defs/sounds.h"
#include "pc/format.h"

namespace ride {
namespace {

constexpr char kStickScript[] = "runfiles\\soundsv.dbs";   // the sit-down console's
constexpr char kButtonScript[] = "runfiles\\soundbr.dbs";  // every other console's

// Up to 127: what each entry of the table plays at, by the sounds that use it.
constexpr int kVolumes[korva::kVolumeEntries] = {
    100,  // 0: not used
    120,  // 1: the title's bell
    110,  // 2: the wheels' landing and clatter
    80,   // 3: a driven cart's clatter
    90,   // 4: rolling
    100,  // 5: the clock
    110,  // 6: splinters
    110,  // 7: rubble, a falling rock, a torn cobweb
    105,  // 8: the skeleton; a switch on the second card
    105,  // 9: a switch on the first card
    115,  // 10: a thrown rock
    127,  // 11: the dragon
    120,  // 12: the demon
    100,  // 13: a bat
    110,  // 14: a gargoyle
    100,  // 15: the waterfall
    70,   // 16: the stages' ambience, to which a game adds up to 19
    127,  // 17: speech
    115,  // 18: the goblin, the KORVA crest
    120,  // 19: blows, the ghoul, the devil
    100,  // 20: not used
    110,  // 21: the earthquake
    100,  // 22: not used
    100,  // 23: not used
    100,  // 24: not used
};

Samples allSamples(bool stickConsole) {
    Samples samples;
    for (Samples family : {rideSounds(), worldSounds(), creatureSounds(), spokenLines(stickConsole)})
        std::ranges::move(family, std::back_inserter(samples));
    std::ranges::sort(samples, {}, &Sample::number);
    return samples;
}

// Saves each sample not saved yet, and gives the console's script.
std::string scriptOf(kit::Output& out, const Samples& samples, std::set<std::string>& saved, std::size_t& bytes) {
    std::string script = "REM number, sample, loops, name in the sound list\n";
    int last = -1;
    for (const auto& [number, name, sound] : samples) {
        kit::require(number > last && number < korva::kSoundNumbers, name, "a number out of order or too high");
        kit::requireAtMost(name.size(), kit::kLongestFileName, name, "letters");
        last = number;
        if (saved.insert(name).second) bytes += saveSound(out, "sounds/" + name + ".wav", sound);
        script += pc::format("SOUND %d sounds\\%s.wav N %s\n", number, name, name);
    }
    return script;
}

std::string volumesText() {
    std::string text = "REM the volume of each kind of sound: VOLUME entry volume\n";
    for (int entry = 0; entry < korva::kVolumeEntries; ++entry)
        text += pc::format("VOLUME %d %d\n", entry, kVolumes[entry]);
    return text;
}

// The control board's levels at fade 0 and at fade 1. Only the music fades, to silence, as the shows and the ride
// end; every other signal keeps the board's own level, whatever its fade. The game routes them itself.
struct MixerSignal {
    const char* name;
    const char* destination;
    int faded, full;
};
constexpr int kBoardLevel = 128;
constexpr MixerSignal kMixer[] = {
    {"FX", "EXTERNAL", kBoardLevel, kBoardLevel},
    {"CD", "EXTERNAL", 0, kBoardLevel},
    {"MICNET", "EXTERNAL", kBoardLevel, kBoardLevel},
    {"MIC", "GLOAMCAP", kBoardLevel, kBoardLevel},
    {"EXTERNAL", "GLOAMCAP", kBoardLevel, kBoardLevel},
    {"EXTERNAL_MASTER", "EXTERNAL", kBoardLevel, kBoardLevel},
    {"GLOAMCAP_MASTER", "GLOAMCAP", kBoardLevel, kBoardLevel},
};

std::string mixerText() {
    std::string text;
    for (const int player : {1, 2})
        for (const auto& [name, destination, faded, full] : kMixer)
            for (const char* channel : {"LEFT", "RIGHT"})
                text += pc::format("PLAYER%-3d %23s %6s %15s %4d %4d    ON\n", player, name, channel, destination,
                                   faded, full);
    return text;
}

void saveAll(kit::Output& out) {
    std::set<std::string> saved;
    std::size_t bytes = 0;
    const std::string stick = scriptOf(out, allSamples(true), saved, bytes);
    const std::string button = scriptOf(out, allSamples(false), saved, bytes);
    kit::requireAtMost(bytes, kit::kSoundCardMemory, "sounds", "bytes");
    out.writeText(kStickScript, stick);
    out.writeText(kButtonScript, button);
    out.writeText(std::string(korva::kSoundScriptFile), pc::format("%s %s\n", kStickScript, kButtonScript));
    out.writeText(std::string(korva::kVolumesFile), volumesText());
    out.writeText("runfiles\\volumes", mixerText());
}

}  // namespace
}  // namespace ride

int main(int argc, char** argv) { return kit::generate(argc, argv, {.directory = "KORVA"}, ride::saveAll); }
