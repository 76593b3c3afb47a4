#include "games/KORVA/scene/sound.h"

#include <bit>
#include <cmath>

#include "ctrl.h"
#include "games/KORVA/core/options.h"
#include "games/KORVA/scene/messages.h"
#include "games/KORVA/scene/timing.h"
#include "games/shared/geometry.h"
#include "snd.h"

namespace korva {
namespace {

constexpr UINT16 kAllVoices = 0xFFFF;
constexpr FLOAT32 kEarApart = 150;  // each ear from the listener, along its first axis
constexpr FLOAT32 kHalfPan = 64;
constexpr UINT32 kFadeSignal = CTRL_SIGNAL_CD;  // the music, as the main mix hears it
constexpr UINT32 kFadeDestination = CTRL_TO_EXTERNAL;
constexpr UINT32 kFadeChannels = CTRL_BOTH_CHANNELS;

SNDCONFIG config{};

UINT8 cardOf(int card) { return static_cast<UINT8>(card & 1); }
UINT8 libraryCard(int card) { return static_cast<UINT8>(card + 1); }
bool served(int card) { return (config.cardsOpen & (1u << card)) != 0; }
UINT16 bit(int voice) { return static_cast<UINT16>(1u << voice); }

void reset(SOUNDCARD& card) {
    card.slot = {};
    for (int place = 0; place < kSoundSlots; ++place)
        card.free_stack[place] = static_cast<UINT8>(kSoundSlots - 1 - place);
    card.free_count = kSoundSlots;
    card.busy = 0;
    card.reserved = 0;
    card.uses = {};
    card.factor.fill(1);
}

// The lowest voice that is neither busy nor reserved, or -1.
int freeVoice(const SOUNDCARD& card) {
    const auto taken = static_cast<UINT16>(card.busy | card.reserved);
    if (card.busy == kAllVoices || taken == kAllVoices) return -1;
    return std::countr_one(taken);
}

UINT8 channelVolume(FLOAT32 factor, FLOAT32 volume) { return static_cast<UINT8>(factor * volume); }

// Where a positional slot is heard from: its pan and its volume for the distance.
void hear(SOUNDSLOT& slot, const QRCMAT& listener) {
    const QRCVEC eye = listener.row(QRCMAT::Position);
    QRCVEC away{};
    games::VEC_sub(&slot.position, &eye, &away);
    QRCVEC seen{};
    games::MAT_mul_vector(listener.m, &away, &seen);
    const FLOAT32 left = std::atan2(seen.x - kEarApart, seen.y);
    const FLOAT32 right = std::atan2(seen.x + kEarApart, seen.y);
    slot.pan = static_cast<INT8>((kHalfPan * std::sin(left) + kHalfPan * std::sin(right)) * 0.5f);

    const FLOAT32 square = seen.x * seen.x + seen.y * seen.y + seen.z * seen.z;
    const FLOAT32 distance = square > 0 ? std::sqrt(square) : 0;
    const FLOAT32 share = slot.range * 127.0f / distance;  // infinite at the listener, which is loudest
    slot.current_volume = share > 127.0f ? kLoudest : static_cast<UINT8>(share);
}

void sendPlace(UINT8 card, const SOUNDSLOT& slot) {
    const SOUNDCARD& state = sound_card[card];
    SND_SetChannelVolume(slot.voice, channelVolume(state.factor[slot.voice], slot.current_volume), libraryCard(card));
    SND_SetChannelPan(slot.voice, slot.pan, libraryCard(card));
}

// Takes a slot and a voice for the sound, or answers kNoSlot. The voice's channel is not yet set.
UINT8 take(UINT8 card, INT32 sound, INT8 voice, UINT8 volume, UINT8 kind) {
    if (!served(card)) return kNoSlot;
    if (SOUND_length(sound) == 0) {
        MSG_print("Sound %d, was not loaded !", sound);
        return kNoSlot;
    }
    SOUNDCARD& state = sound_card[card];
    int chosen = voice;
    if (voice == kAnyVoice) chosen = freeVoice(state);
    if (chosen < 0 || chosen >= kSoundVoices || state.free_count == 0) return kNoSlot;

    const UINT8 number = state.free_stack[--state.free_count];
    SOUNDSLOT& slot = state.slot[number];
    slot = {.flags = static_cast<UINT8>(SOUND_script_flags(sound) | kind),
            .voice = static_cast<UINT8>(chosen),
            .end_time = sound_clock().time() + SOUND_length(sound),
            .volume = volume,
            .sound = sound};
    state.busy = static_cast<UINT16>(state.busy | bit(chosen));
    ++state.uses[chosen];
    return number;
}

void release(UINT8 card, UINT8 number, bool stopLoops) {
    if (number >= kSoundSlots) {
        MSG_print("Invalid sound number (%d) in stop_sound", number);
        return;
    }
    SOUNDCARD& state = sound_card[card];
    SOUNDSLOT& slot = state.slot[number];
    if (slot.flags == 0) return;
    const bool loops = stopLoops && (slot.flags & SoundFlag::Looping) != 0;
    if (loops || sound_clock().time() < slot.end_time)
        SND_StopSound(slot.voice, static_cast<UINT32>(slot.sound), slot.volume, libraryCard(card));
    slot.flags = 0;
    if (--state.uses[slot.voice] == 0) state.busy = static_cast<UINT16>(state.busy & ~bit(slot.voice));
    state.free_stack[state.free_count++] = number;
}

void fade(UINT8 card) {
    FLOAT32& rate = sound_fade_rate[card];
    if (rate == 0) return;
    FLOAT32& level = sound_fade_level[card];
    level += rate / render_rate;
    if (level > 1.0f) {
        level = 1.0f;
        rate = 0;
    } else if (level < 0.0f) {
        level = 0.0f;
        rate = 0;
    }
    CTRL_SetFade(playerMaskOf(card), kFadeSignal, kFadeDestination, kFadeChannels, level);
}

void updateSlots(UINT8 card) {
    SOUNDCARD& state = sound_card[card];
    if (!state.listener) return;
    for (UINT8 number = 0; number < kSoundSlots; ++number) {
        SOUNDSLOT& slot = state.slot[number];
        if (slot.flags == 0) continue;
        if ((slot.flags & SoundFlag::Looping) == 0 && slot.end_time < sound_clock().time()) {
            SOUND_stop_if_playing(card, number);
        } else if (slot.flags & SoundFlag::Positional) {
            hear(slot, *state.listener);
            sendPlace(card, slot);
        } else {
            SND_SetChannelVolume(slot.voice, channelVolume(state.factor[slot.voice], 127.0f), libraryCard(card));
        }
    }
}

}  // namespace

QrcTimer& sound_clock() {
    static QrcTimer clock;
    return clock;
}

void SOUND_open() {
    for (SOUNDCARD& card : sound_card) {
        reset(card);
        card.listener = nullptr;
    }
    QrcTimer& clock = sound_clock();
    clock.state(STOPPED);
    clock.direction(COUNT_UP);
    clock.time(0);
    clock.state(RUNNING);

    sound_status = SND_Open(SND_VERSION);
    if (sound_status < 0) SND_PrintError(sound_status);
    SND_GetConfig(&config);
}

UINT32 SOUND_cards_open() { return config.cardsOpen; }

void SOUND_close() {
    for (UINT8 number = 0; number < kSoundSlots; ++number) {
        for (UINT8 card = 0; card < kSeats; ++card) SOUND_stop(card, number);
    }
    SND_Close();
    config = {};
}

UINT8 SOUND_start(UINT8 card, INT32 sound, INT8 voice, UINT8 volume) {
    card = cardOf(card);
    const UINT8 number = take(card, sound, voice, volume, SoundFlag::Plain);
    if (number == kNoSlot) return kNoSlot;
    const SOUNDSLOT& slot = sound_card[card].slot[number];
    const UINT8 library = libraryCard(card);
    SND_SetChannelVolume(slot.voice, channelVolume(sound_card[card].factor[slot.voice], 127.0f), library);
    SND_SetChannelPan(slot.voice, 0, library);
    SND_StartSound(slot.voice, static_cast<UINT32>(sound), volume, library);
    SND_SetChannelPitch(slot.voice, 0, library);
    return number;
}

UINT8 SOUND_start_at(UINT8 card, INT32 sound, INT8 voice, UINT8 volume, const QRCVEC* position, FLOAT32 range) {
    card = cardOf(card);
    const QRCMAT* listener = sound_card[card].listener;
    if (!listener) return kNoSlot;
    const UINT8 number = take(card, sound, voice, volume, SoundFlag::Positional);
    if (number == kNoSlot) return kNoSlot;
    SOUNDSLOT& slot = sound_card[card].slot[number];
    slot.position = *position;
    slot.range = range;
    hear(slot, *listener);
    sendPlace(card, slot);
    SND_StartSound(slot.voice, static_cast<UINT32>(sound), volume, libraryCard(card));
    return number;
}

void SOUND_stop(UINT8 card, UINT8 slot) { release(cardOf(card), slot, true); }

void SOUND_stop_if_playing(UINT8 card, UINT8 slot) { release(cardOf(card), slot, false); }

void SOUND_stop_all(UINT8 card) {
    card = cardOf(card);
    for (UINT8 number = 0; number < kSoundSlots; ++number) {
        if (sound_card[card].slot[number].flags != 0) SOUND_stop(card, number);
    }
    reset(sound_card[card]);
    sound_card[card].reserved = bit(0);
}

void SOUND_reserve_voice(INT32 card, INT32 voice) {
    if (voice < 0 || voice >= kSoundVoices) return;
    SOUNDCARD& state = sound_card[cardOf(card)];
    state.reserved = static_cast<UINT16>(state.reserved | bit(voice));
}

void SOUND_set_listener(INT32 card, const QRCMAT* matrix) { sound_card[cardOf(card)].listener = matrix; }

void SOUND_set_gain(INT32 card, UINT8 slot, FLOAT32 gain) {
    if (slot >= kSoundSlots) return;
    SOUNDCARD& state = sound_card[cardOf(card)];
    state.factor[state.slot[slot].voice] = gain;
}

void SOUND_update() {
    for (UINT8 card = 0; card < kSeats; ++card) {
        fade(card);
        updateSlots(card);
    }
}

}  // namespace korva
