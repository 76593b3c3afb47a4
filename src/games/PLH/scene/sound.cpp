#include "games/PLH/scene/sound.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "ctrl.h"
#include "games/PLH/core/messages.h"
#include "games/shared/geometry.h"
#include "snd.h"

namespace plh {
namespace {

constexpr UINT16 kAllChannels = 0xFFFF;
constexpr FLOAT32 kRange = 15000;            // full volume up to here, by the frame update's law
constexpr FLOAT32 kFarthestSquare = 9.0e8f;  // 30000 units across the ground, squared
constexpr FLOAT32 kVolumePerUnit = 64.0f / 15000.0f;
constexpr FLOAT32 kEarApart = 150;  // each ear from the listener, along its first axis
constexpr FLOAT32 kHalfPan = 64;
constexpr FLOAT32 kFull = 127;
constexpr int kNearlyFull = 18;  // fewer free slots than this keep the rest for sounds below kFirstSpared
constexpr INT32 kFirstSpared = 74;

SNDCONFIG config{};

UINT16 bit(int channel) { return static_cast<UINT16>(1u << channel); }
bool cardOpen(UINT8 card) { return (config.cardsOpen & (1u << (card - 1))) != 0; }
UINT8 fraction(FLOAT32 volume, FLOAT32 scale) { return static_cast<UINT8>(volume * scale); }

void reset(SOUNDCARD& card) {
    card.Slot = {};
    for (int place = 0; place < kSoundSlots; ++place)
        card.FreeStack[place] = static_cast<UINT8>(kSoundSlots - 1 - place);
    card.FreeCount = kSoundSlots;
    card.ChannelBusy = 0;
    card.ChannelUse = {};
    card.ChannelScale.fill(1.0f);
    card.Listener = nullptr;
}

// The offset from the listener to the point, in the listener's own frame: x across, y ahead.
QRCVEC seenFrom(const QRCMAT& listener, const QRCVEC& point) {
    const QRCVEC eye = listener.row(QRCMAT::Position);
    const QRCVEC away{point.x - eye.x, point.y - eye.y, point.z - eye.z};
    return {away.x * listener[0][0] + away.y * listener[0][1] + away.z * listener[0][2],
            away.x * listener[1][0] + away.y * listener[1][1] + away.z * listener[1][2],
            away.x * listener[2][0] + away.y * listener[2][1] + away.z * listener[2][2]};
}

// The mean of what two ears either side of the listener hear.
INT8 panOf(const QRCVEC& seen) {
    const FLOAT32 left = std::sin(std::atan2(seen.x - kEarApart, seen.y));
    const FLOAT32 right = std::sin(std::atan2(seen.x + kEarApart, seen.y));
    return static_cast<INT8>(0.5f * (kHalfPan * left + kHalfPan * right));
}

FLOAT32 distanceOf(const QRCVEC& seen) { return games::VEC_length(&seen); }

// The first call's law: 64 lost per 15000 units.
UINT8 startVolume(FLOAT32 distance) {
    const FLOAT32 volume = std::trunc(kFull - kVolumePerUnit * distance);
    return static_cast<UINT8>(std::clamp(volume, 0.0f, kFull));
}

// The frame update's law, which falls off with the distance. At the listener itself it is the loudest.
UINT8 updateVolume(const SOUNDSLOT& slot, FLOAT32 distance) {
    if (distance <= 0) return static_cast<UINT8>(kFull);
    const FLOAT32 volume = kFull * slot.Range / distance;
    return volume > kFull ? static_cast<UINT8>(kFull) : static_cast<UINT8>(volume);
}

// Where a start finds its channel and slot, or kNoSound with the reason among the diagnostics.
UINT8 takeSlot(UINT8 card, INT32 sound, INT32 channel, UINT8 volume, UINT8 flags, const char* kind) {
    SOUNDCARD& state = SoundCards[card - 1];
    if (channel == kAnyChannel) {
        if (state.ChannelBusy == kAllChannels) {
            DebugPrint("No spare channel - %s sample %2i skipped \n", kind, sound);
            return kNoSound;
        }
        channel = std::countr_one(state.ChannelBusy);
    }
    if (channel < 0 || channel >= kSoundChannels) return kNoSound;
    if (state.FreeCount == 0) {
        DebugPrint("No spare samples\n");
        return kNoSound;
    }
    if (state.FreeCount < kNearlyFull && sound >= kFirstSpared) {
        DebugPrint("Sound System nearly full, %s sample %2i skipped \n", kind, sound);
        return kNoSound;
    }
    if (flags & kDuck) {
        for (int other = 0; other < kSoundChannels; ++other)
            if (other != channel) state.ChannelScale[other] = DuckLevel;
    }
    const UINT8 number = state.FreeStack[--state.FreeCount];
    const FLOAT32 now = SoundClock().time();
    state.Slot[number] = {.Flags = static_cast<UINT8>((SoundLoops(sound) ? SoundSlotFlag::Loops : 0) | flags),
                          .Channel = static_cast<UINT8>(channel),
                          .EndTime = now + SoundLength(sound),
                          .StartTime = now,
                          .Range = kRange,
                          .Volume = volume,
                          .CurrentVolume = volume,
                          .Sound = sound};
    state.ChannelBusy = static_cast<UINT16>(state.ChannelBusy | bit(channel));
    ++state.ChannelUse[channel];
    return number;
}

void startOnCard(UINT8 card, const SOUNDSLOT& slot, UINT8 channelVolume) {
    SND_SetChannelVolume(slot.Channel, channelVolume, card);
    SND_SetChannelPan(slot.Channel, slot.Pan, card);
    SND_StartSound(slot.Channel, static_cast<UINT32>(slot.Sound), slot.Volume, card);
    SND_SetChannelPitch(slot.Channel, 0, card);
}

// Frees the slot; the card hears a stop only while the voice can still be sounding.
void release(int index, UINT8 number, bool tellCard) {
    SOUNDCARD& state = SoundCards[index];
    SOUNDSLOT& slot = state.Slot[number];
    if (slot.Flags == 0) return;
    if (slot.Flags & SoundSlotFlag::Ducks) state.ChannelScale.fill(1.0f);
    const bool sounding = (slot.Flags & SoundSlotFlag::Loops) || SoundClock().time() < slot.EndTime;
    if (tellCard && sounding)
        SND_StopSound(slot.Channel, static_cast<UINT32>(slot.Sound), slot.Volume, static_cast<UINT8>(index + 1));
    slot.Flags = 0;
    if (--state.ChannelUse[slot.Channel] == 0)
        state.ChannelBusy = static_cast<UINT16>(state.ChannelBusy & ~bit(slot.Channel));
    state.FreeStack[state.FreeCount++] = number;
}

void updateSlot(int index, UINT8 number) {
    SOUNDCARD& state = SoundCards[index];
    SOUNDSLOT& slot = state.Slot[number];
    const UINT8 card = static_cast<UINT8>(index + 1);
    if (!(slot.Flags & SoundSlotFlag::Loops) && slot.EndTime < SoundClock().time())
        return release(index, number, false);
    const FLOAT32 scale = state.ChannelScale[slot.Channel];
    if (slot.Flags & SoundSlotFlag::Positional) {
        if (!state.Listener) return;
        const QRCVEC seen = seenFrom(*state.Listener, slot.Position);
        slot.Pan = panOf(seen);
        slot.CurrentVolume = updateVolume(slot, distanceOf(seen));
        SND_SetChannelVolume(slot.Channel, fraction(slot.CurrentVolume, scale), card);
        SND_SetChannelPan(slot.Channel, slot.Pan, card);
    } else {
        SND_SetChannelVolume(slot.Channel, fraction(kFull, scale), card);
    }
}

}  // namespace

QrcTimer& SoundClock() {
    static QrcTimer clock;
    return clock;
}

UINT32 SoundCardsOpen() { return config.cardsOpen; }

void OpenSound() {
    DuckLevel = 0.6f;
    for (SOUNDCARD& card : SoundCards) reset(card);
    QrcTimer& clock = SoundClock();
    clock.state(STOPPED);
    clock.direction(COUNT_UP);
    clock.time(0);
    clock.state(RUNNING);

    config = {};
    if (const INT32 result = SND_Open(SND_VERSION); result != 0) LogMessage("%s", SND_GetErrorText(result));
    SND_GetConfig(&config);
    LoadSoundScript(kSoundScript);
}

void SOUND_close() {
    for (UINT8 number = 0; number < kSoundSlots; ++number) {
        for (UINT8 card = 0; card < kUnits; ++card)
            if (SoundCards[card].Slot[number].Flags != 0) StopSound(card, number);
    }
    SND_Close();
    config = {};
}

UINT8 Play2DSample(UINT8 card, INT32 sound, INT32 channel, UINT8 volume, UINT8 flags) {
    if (card < 1 || card > kUnits || !cardOpen(card)) return kNoSound;
    const UINT8 number = takeSlot(card, sound, channel, volume, static_cast<UINT8>(flags | SoundSlotFlag::Flat), "2D");
    if (number == kNoSound) return kNoSound;
    const SOUNDCARD& state = SoundCards[card - 1];
    const SOUNDSLOT& slot = state.Slot[number];
    startOnCard(card, slot, fraction(kFull, state.ChannelScale[slot.Channel]));
    return number;
}

UINT8 Play3DSample(UINT8 card, INT32 sound, INT32 channel, UINT8 volume, UINT8 flags, const QRCVEC& position) {
    if (card < 1 || card > kUnits) return kNoSound;
    const QRCMAT* listener = SoundCards[card - 1].Listener;
    if (!listener) return kNoSound;
    const QRCVEC eye = listener->row(QRCMAT::Position);
    const FLOAT32 across = position.x - eye.x, along = position.y - eye.y;
    if (across * across + along * along > kFarthestSquare) return kNoSound;
    if (!cardOpen(card)) {
        DebugPrint("Acard %d not opened!! (scon gave %d)\n", card, config.cardsOpen);
        return kNoSound;
    }
    const UINT8 number =
        takeSlot(card, sound, channel, volume, static_cast<UINT8>(flags | SoundSlotFlag::Positional), "3D");
    if (number == kNoSound) return kNoSound;
    SOUNDCARD& state = SoundCards[card - 1];
    SOUNDSLOT& slot = state.Slot[number];
    slot.Position = position;
    const QRCVEC seen = seenFrom(*listener, position);
    slot.Pan = panOf(seen);
    slot.CurrentVolume = startVolume(distanceOf(seen));
    startOnCard(card, slot, fraction(slot.CurrentVolume, state.ChannelScale[slot.Channel]));
    return number;
}

void StopSound(UINT8 card, UINT8 slot) {
    if (card >= kUnits || slot >= kSoundSlots) return;
    release(card, slot, true);
}

void UpdateSound() {
    for (int card = 0; card < kUnits; ++card) {
        for (UINT8 number = 0; number < kSoundSlots; ++number)
            if (SoundCards[card].Slot[number].Flags != 0) updateSlot(card, number);
    }
}

void SetListener(int unit, const QRCMAT* view) {
    if (unit >= 0 && unit < kUnits) SoundCards[unit].Listener = view;
}

}  // namespace plh
