// The sound script: the first CD track for "/fixcd", and each sample with its number, loop and volume, loaded
// onto every open card.
#include <algorithm>
#include <cctype>
#include <string>

#include "games/PLH/core/fatal.h"
#include "games/PLH/core/messages.h"
#include "games/PLH/scene/sound.h"
#include "games/PLH/scene/text_screens.h"
#include "games/shared/field_reader.h"
#include "pc/file.h"
#include "snd.h"

namespace plh {
namespace {

constexpr INT32 kCantOpen = -1;
constexpr INT32 kStrayWord = -2;
constexpr FLOAT32 kSecondsPerHundredth = 0.01f;

struct ScriptSound {
    FLOAT32 length = 0;
    UINT8 volume = 0;
    bool loops = false;
};
std::array<ScriptSound, kSoundNumberTable> sounds{};

bool inTable(INT32 sound) { return sound >= 0 && sound < kSoundNumberTable; }

bool sameWord(std::string_view word, std::string_view keyword) {
    return std::ranges::equal(word, keyword, [](char a, char b) { return std::toupper(a) == std::toupper(b); });
}

// The card takes a fifth of a second to report its free memory, which after each of the script's hundred-odd
// samples on both cards would hold the start-up for most of a minute; so each card is asked once, at the end.
void showFreeMemory() {
    for (UINT8 card = 1; card <= kUnits; ++card) {
        if (!DiagnosticsMode || (SoundCardsOpen() & (1u << (card - 1))) == 0) continue;
        SNDFREEMEM memory{};
        SND_ReturnFreeMem(&memory, card);
        DebugPrint("Sounds installed on card %d.  Free 8-bit mem = %8i \n", card, memory.free8Bit);
    }
}

void install(const std::string& file, INT32 number, bool loops) {
    for (UINT8 card = 1; card <= kUnits; ++card) {
        if ((SoundCardsOpen() & (1u << (card - 1))) == 0) continue;
        const INT32 result = SND_LoadSound(file.c_str(), static_cast<UINT16>(number), loops, card);
        if (result < 0) {
            LogMessage("ERROR %s card %d, #%d  ", file, card, result);
            SND_PrintError(result);
            continue;
        }
        if (card == 1) sounds[number].length = static_cast<FLOAT32>(result) * kSecondsPerHundredth;
        DebugPrint("Installed %20s on card %d.\n", file, card);
    }
}

// One SOUND record after its word; false when the script can't go on.
bool readSound(games::FieldReader& in) {
    constexpr const char* kEarlyEnd = "Early EOF encountered loading a model";
    std::string_view fields[4];
    for (std::string_view& field : fields) {
        if (in.atEnd()) {
            FatalExit("%s", kEarlyEnd);
            return false;
        }
        field = in.word();
    }
    const auto number = pc::Scanner(fields[0]).integer();
    if (!number || !inTable(*number)) {
        LogMessage("Sound number %s out of range 0 to %d; record skipped", fields[0], kSoundNumberTable - 1);
        return true;
    }
    const char loop = fields[2].front();
    if (loop != 'Y' && loop != 'N') {
        FatalExit("Illegal loop character %c in sound %d", loop, *number);
        return false;
    }
    sounds[*number].loops = loop == 'Y';
    sounds[*number].volume = static_cast<UINT8>(pc::Scanner(fields[3]).integer().value_or(0));
    install(std::string(fields[1]), *number, loop == 'Y');
    AdvanceLoadingBar(SoundBar);
    return true;
}

// The records up to the end, or to the first that can't be read.
INT32 readScript(games::FieldReader& in) {
    while (!in.atEnd()) {
        const std::string_view word = in.word();
        if (sameWord(word, "CDAUDIO")) {
            if (in.atEnd()) return FatalExit("Early EOF encountered loading a model"), kStrayWord;
            FirstCDTrack = in.integer();
        } else if (sameWord(word, "SOUND")) {
            if (!readSound(in)) return kStrayWord;
        } else {
            LogMessage("Illegal string in sound file; %s\n", word);
            return kStrayWord;
        }
    }
    return 0;
}

}  // namespace

INT32 LoadSoundScript(std::string_view name) {
    const auto text = pc::readTextFile(name);
    if (!text) {
        LogMessage("Unable to open sound script file %s\n", name);
        return kCantOpen;
    }
    for (ScriptSound& sound : sounds) sound.length = 0;
    games::FieldReader in(*text);
    const INT32 result = readScript(in);
    showFreeMemory();
    return result;
}

FLOAT32 SoundLength(INT32 sound) { return inTable(sound) ? sounds[sound].length : 0; }
UINT8 SoundVolume(INT32 sound) { return inTable(sound) ? sounds[sound].volume : 0; }
bool SoundLoops(INT32 sound) { return inTable(sound) && sounds[sound].loops; }

}  // namespace plh
