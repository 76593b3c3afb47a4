#include "games/KORVA/program/ride_hooks.h"

#include "games/KORVA/play/ride_outside.h"
#include "games/KORVA/scene/animation.h"
#include "games/KORVA/scene/sound.h"

namespace korva {
namespace {

INT8 slotOrNone(UINT8 slot) { return slot == kNoSlot ? kNoSound : static_cast<INT8>(slot); }
bool isSlot(INT8 slot) { return slot >= 0 && slot < kSoundSlots; }
SOUNDSLOT* slotOf(int card, INT8 slot) { return isSlot(slot) ? &sound_card[card & 1].slot[slot] : nullptr; }

INT8 startAt(int card, int sound, int voice, int volume, QRCVEC at, FLOAT32 range) {
    return slotOrNone(SOUND_start_at(static_cast<UINT8>(card), sound, static_cast<INT8>(voice),
                                     static_cast<UINT8>(volume), &at, range));
}

INT8 start(int game, int sound, int voice, int volume) {
    return slotOrNone(
        SOUND_start(static_cast<UINT8>(game), sound, static_cast<INT8>(voice), static_cast<UINT8>(volume)));
}

void stop(int card, INT8 slot) {
    if (isSlot(slot)) SOUND_stop(static_cast<UINT8>(card), static_cast<UINT8>(slot));
}

FLOAT32 endOf(int card, INT8 slot) {
    const SOUNDSLOT* sound = slotOf(card, slot);
    return sound ? sound->end_time : 0;
}

void gain(int card, INT8 slot, FLOAT32 factor) {
    if (isSlot(slot)) SOUND_set_gain(card, static_cast<UINT8>(slot), factor);
}

void moveTo(int card, INT8 slot, QRCVEC at) {
    if (SOUNDSLOT* sound = slotOf(card, slot)) sound->position = at;
}

int volumeOf(int entry) { return entry >= 0 && entry < kVolumeEntries ? sound_volume[entry] : kLoudest; }

int partsOf(int mantype) {
    const MANTYPE* type = ANIM_mantype(mantype);
    return type ? type->part_count : 0;
}

const MANPART* partOf(int mantype, int part) {
    const MANTYPE* type = ANIM_mantype(mantype);
    return type && part >= 0 && part < type->part_count ? &type->part[part] : nullptr;
}

}  // namespace

void RIDE_connect_sound_and_figures() {
    ride_outside.soundStartAt = startAt;
    ride_outside.soundStart = start;
    ride_outside.soundStop = stop;
    ride_outside.soundEnd = endOf;
    ride_outside.soundGain = gain;
    ride_outside.soundPosition = moveTo;
    ride_outside.soundClock = [] { return sound_clock().time(); };
    ride_outside.volume = volumeOf;
    ride_outside.figureParts = partsOf;
    ride_outside.figureModel = [](int mantype, int part) -> INT32 {
        const MANPART* found = partOf(mantype, part);
        return found ? found->model : 0;
    };
    ride_outside.figureOffset = [](int mantype, int part) {
        const MANPART* found = partOf(mantype, part);
        return found ? found->offset : QRCVEC{};
    };
    ride_outside.figureParent = [](int mantype, int part) -> int {
        const MANPART* found = partOf(mantype, part);
        return found ? found->parent : 0;
    };
}

}  // namespace korva
