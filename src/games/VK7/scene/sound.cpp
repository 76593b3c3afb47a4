#include "games/VK7/scene/sound.h"

#include <algorithm>

#include "games/VK7/core/views.h"
#include "games/VK7/defs/files.h"
#include "games/VK7/scene/voice_table.h"
#include "games/shared/field_reader.h"
#include "pc/console.h"
#include "timer.h"

namespace vk7 {
namespace {

constexpr float kHundredthsPerSecond = 100;

games::EnumArray<Sound, float, kSoundNumbers> soundLength{};  // seconds; 0 if it is not loaded
games::EnumArray<Sound, bool, kSoundNumbers> soundLoops{};
UINT32 cardsOpen = 0;
std::optional<QrcTimer> soundClock;

PerSeat<VoiceTable> voiceTables{VoiceTable(cardOfSeat(0)), VoiceTable(cardOfSeat(1))};

bool isCard(int card) { return games::isIndex(card - 1, kSeats); }
bool isOpen(int card) { return isCard(card) && (cardsOpen & maskOfSeat(card - 1)); }
VoiceTable& voicesOf(int card) { return voiceTables[card - 1]; }
SOUNDSLOT* findVoice(int card, Voice voice) { return isCard(card) ? voicesOf(card).find(voice) : nullptr; }

void loadSample(const SoundScript::Entry& entry, int card) {
    const INT32 result = SND_LoadSound(entry.file.c_str(), games::numberOf(entry.sound), entry.loops, card);
    if (result < 0) {
        pc::print("Error installing sound %s on card %d, error no %d\n", entry.file, card, result);
    } else if (card == cardOfSeat(0)) {
        soundLength[entry.sound] = result / kHundredthsPerSecond;
    }
}

void SOUND_load_script(std::string_view path) {
    soundLength = {};
    for (const auto& entry : readSoundScript(path).entries) {
        soundLoops[entry.sound] = entry.loops;
        for (int seat = 0; seat < kSeats; ++seat) {
            if (isOpen(cardOfSeat(seat))) loadSample(entry, cardOfSeat(seat));
        }
    }
}

Voice play(int card, SOUNDSLOT request) {
    if (!isCard(card))
        pc::print("%s SOUND, snum = %d, card = %d \n", request.position ? "3d" : "2d", request.sound, card);
    if (!SOUND_can_play(card, request.sound)) return kNoVoice;

    request.loops = soundLoops[request.sound];
    request.endTime = SOUND_clock() + soundLength[request.sound];
    return voicesOf(card).start(request);
}

GameSound playForGame(int slot, const SOUNDSLOT& request) {
    GameSound started;
    for (const int seat : seatsOf(slot)) {
        started.voice[seat] = play(cardOfSeat(seat), request);
        started.endTime = std::max(started.endTime, SOUND_end_time(cardOfSeat(seat), started.voice[seat]));
    }
    return started;
}

}  // namespace

void SOUND_open() {
    soundClock.emplace();
    if (const INT32 result = SND_Open(SND_VERSION); result < 0) SND_PrintError(result);

    SNDCONFIG config{};
    SND_GetConfig(&config);
    cardsOpen = config.cardsOpen;

    SOUND_load_script(kSoundScriptFile);
    SOUND_load_volumes();
}

void SOUND_close() {
    for (VoiceTable& voices : voiceTables) voices.stopAll(SOUND_clock());
    cardsOpen = 0;
    SND_Close();
}

void SOUND_update() {
    const float now = SOUND_clock();
    for (VoiceTable& voices : voiceTables) voices.update(now);
}

float SOUND_clock() { return soundClock ? soundClock->time() : 0; }

void SOUND_set_listener(int card, int viewRow) { voicesOf(card).setListener(&views[viewRow].view.mat); }

Voice SOUND_play_2d(int card, Sound sound, int channel, UINT8 volume, UINT8 flags, int value) {
    return play(card, {.sound = sound, .channel = channel, .volume = volume, .flags = flags, .value = value});
}

Voice SOUND_play_3d(int card, Sound sound, int channel, UINT8 volume, QRCVEC position, float range, UINT8 flags,
                    int value) {
    return play(card, {.sound = sound,
                       .channel = channel,
                       .volume = volume,
                       .flags = flags,
                       .value = value,
                       .position = position,
                       .range = range});
}

bool SOUND_can_play(int card, Sound sound) {
    return isOpen(card) && games::isIndex(games::numberOf(sound), kSoundNumbers) && soundLength[sound] > 0;
}

float SOUND_end_time(int card, Voice voice) {
    const SOUNDSLOT* sound = findVoice(card, voice);
    return sound ? sound->endTime : 0;
}

void SOUND_set_value(int card, Voice voice, int value) {
    if (SOUNDSLOT* sound = findVoice(card, voice)) sound->value = value;
}

void SOUND_stop(int cardIndex, Voice voice) {
    if (!games::isIndex(cardIndex, kSeats)) {
        pc::write("stop SOUND illegal player\n");
    } else if (voice >= VoiceTable::kVoices) {
        pc::print("I'm not doing anything to sound number %d!!\n", voice);
    } else {
        voiceTables[cardIndex].stop(voice, SOUND_clock());
    }
}

void SOUND_stop_all(int card) {
    if (isCard(card)) voicesOf(card).stopAll(SOUND_clock());
}

bool GameSound::playing() const {
    return std::ranges::any_of(voice, [](Voice each) { return each != kNoVoice; }) && SOUND_clock() <= endTime;
}

void GameSound::moveTo(QRCVEC position) {
    if (!playing()) {
        voice.fill(kNoVoice);
        return;
    }
    for (int seat = 0; seat < kSeats; ++seat) {
        if (voice[seat] == kNoVoice) continue;
        if (voice[seat] >= VoiceTable::kVoices) {
            pc::print("I'm not doing anything to sound number %d (move)!!\n", voice[seat]);
        } else if (SOUNDSLOT* sound = voiceTables[seat].find(voice[seat]); sound && sound->position) {
            sound->position = position;
        }
    }
}

GameSound SOUND_game_2d(int slot, Sound sound, UINT8 volume) {
    return playForGame(slot, {.sound = sound, .volume = volume});
}

GameSound SOUND_game_3d(int slot, Sound sound, UINT8 volume, QRCVEC position, float range) {
    return playForGame(slot, {.sound = sound, .volume = volume, .position = position, .range = range});
}

}  // namespace vk7
