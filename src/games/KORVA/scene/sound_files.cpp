// The sound script, which loads the samples onto the cards, and the volume table.
#include <algorithm>
#include <optional>

#include "games/KORVA/core/fatal.h"
#include "games/KORVA/scene/dbs_reader.h"
#include "games/KORVA/scene/messages.h"
#include "games/KORVA/scene/resources.h"
#include "games/KORVA/scene/sound.h"
#include "misc_file.h"
#include "pc/console.h"
#include "snd.h"

namespace korva {
namespace {

constexpr std::size_t kLongestDisplayName = 19;
constexpr INT32 kCantOpen = -1;
constexpr INT32 kStrayWord = -2;
constexpr FLOAT32 kSecondsPerHundredth = 0.01f;
constexpr INT32 kScriptConsole = 1;  // the first script of each pair is for this console, the second for the rest

struct SoundEntry {
    FLOAT32 length = 0;
    UINT8 flags = 0;
    std::string name;
};

std::array<SoundEntry, kSoundTable> sounds{};

bool inTable(INT32 sound) { return sound >= 0 && sound < kSoundTable; }

// The script that the language file names for this pod's console.
std::string scriptName(std::string_view languageFile) {
    auto list = DbsReader::open(languageFile);
    if (!list) return {};
    const int words = console_type == kScriptConsole ? 1 : 2;
    std::string chosen;
    for (int word = 0; word < words; ++word) {
        const auto name = list->word();
        if (!name) GAME_exit_error("Cannot find correct langauge sound file");
        chosen = std::string(*name);
    }
    return chosen;
}

std::string_view field(DbsReader& in, const char* fault) {
    const auto word = in.word();
    if (!word) GAME_exit_error("%s", fault);
    return *word;
}

void install(std::string_view file, INT32 number, bool loops, UINT32 cardsOpen) {
    const std::string name(file);  // the name itself comes back when no search path holds it
    const CHAR* path = FILE_ConstructName(name.c_str());
    for (UINT8 card = 0; card < kSeats; ++card) {
        if ((cardsOpen & (1u << card)) == 0) continue;
        const INT32 result = SND_LoadSound(path, static_cast<UINT16>(number), loops, static_cast<UINT8>(card + 1));
        if (result < 0) {
            MSG_print("Error installing sound %s on card %d, error no %d", file, card + 1, result);
        } else if (card == 0 || (cardsOpen & 1u) == 0) {
            // The first card gives the length; on a pod where only the second opened, that one does.
            sounds[number].length = static_cast<FLOAT32>(result) * kSecondsPerHundredth;
        }
    }
}

void readSound(DbsReader& in, INT32& highest) {
    constexpr const char* kEarlyEnd = "Early EOF encountered loading a sound";
    const auto number = in.integer();
    if (!number) GAME_exit_error("%s", kEarlyEnd);
    const std::string_view file = field(in, kEarlyEnd);
    const std::string_view loop = field(in, kEarlyEnd);
    const std::string_view name = field(in, kEarlyEnd);
    if (!inTable(*number) || file.size() > kLongestFileName) {
        MSG_print("Sound %d, has no place in the sound table", *number);
        return;
    }
    highest = *number;
    if (loop.front() != 'Y' && loop.front() != 'N')
        GAME_exit_error("Illegal loop character %c in sound %d", loop.front(), *number);
    SoundEntry& entry = sounds[*number];
    entry.flags = loop.front() == 'Y' ? SoundFlag::Looping : 0;
    entry.name = std::string(name.substr(0, kLongestDisplayName));
    MSG_print_loading("Loading Sound : %s", file);
    install(file, *number, loop.front() == 'Y', SOUND_cards_open());
}

}  // namespace

INT32 SOUND_load_script(std::string_view name) {
    const std::string script = scriptName(name);
    if (script.empty()) {
        MSG_print("Unable to open sound script file %s\n", name);
        return kCantOpen;
    }
    auto in = DbsReader::open(script);
    if (!in) {
        MSG_print("Unable to open sound script file %s\n", script);
        return kCantOpen;
    }
    for (SoundEntry& entry : sounds) entry.length = 0;
    while (const auto word = in->keyword()) {
        if (*word != "SOUND") {
            pc::print("Illegal string in sound file; %s\n", *word);
            return kStrayWord;
        }
        readSound(*in, sound_list_highest);
    }
    return 0;
}

INT32 SOUND_load_volumes(std::string_view name) {
    auto in = DbsReader::open(name);
    if (!in) {
        MSG_print("Unable to open sound volumes file %s\n", name);
        return kCantOpen;
    }
    sound_volume.fill(kLoudest);
    while (const auto word = in->keyword()) {
        if (*word != "VOLUME") {
            pc::print("Illegal string in sound volumes file; %s\n", *word);
            return kStrayWord;
        }
        const auto index = in->integer();
        const auto volume = in->integer();
        if (!index || !volume) GAME_exit_error("Early EOF encountered loading a sound volume");
        if (*index < 0 || *index >= kVolumeEntries) GAME_exit_error("Too many sound volumes loaded");
        MSG_print_loading("Loading Sound Volume: %d", *index);
        sound_volume[*index] = static_cast<UINT8>(*volume);
    }
    return 0;
}

FLOAT32 SOUND_length(INT32 sound) { return inTable(sound) ? sounds[sound].length : 0; }

UINT8 SOUND_script_flags(INT32 sound) { return inTable(sound) ? sounds[sound].flags : 0; }

std::string_view SOUND_name(INT32 sound) { return inTable(sound) ? std::string_view(sounds[sound].name) : ""; }

}  // namespace korva
