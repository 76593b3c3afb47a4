// Eggs leave play in a player's hand, and come back out of the sky with a colour that the nests are short of.
#include "games/VK7/play/eggs.h"

#include <optional>

#include "games/VK7/core/atoms.h"
#include "games/VK7/core/edition.h"
#include "games/VK7/core/slots.h"
#include "games/VK7/play/egg_drop.h"
#include "games/VK7/play/ground.h"
#include "games/VK7/play/machinery.h"
#include "games/VK7/play/nests.h"
#include "games/VK7/play/seating.h"
#include "games/VK7/scene/figure.h"
#include "games/shared/chance.h"

namespace vk7 {
namespace {

constexpr QRCVEC kOutOfSight{100000, 100000, 0};
constexpr float kReturnHeight = 15000;  // above its place in the nest
constexpr float kReturnSpeed = 2000;    // at most

static_assert(slots::kEggs + kEggCount <= slots::kOverlays);

PerSlot<std::array<int, kTeamCount>> eggKindCount;  // in the nests, or on the way there
PerSlot<std::array<QRCVEC, kEggCount>> eggTarget;

void layEgg(Egg& egg, int slot, int overlay, EggKind kind, QRCVEC position, int zone) {
    egg = {};
    egg.reset(slots::overlay(slot, overlay), arenaModels[eggType(kind)], priority::kUnsorted);
    egg.kind = kind;
    egg.zone = zone;
    egg.setPosition(position);
    egg.send();
    egg.addTo(viewsOf(slot));
}

void strikeOffTally(int row, EggKind kind) {
    if (isOuterZone(playerZone[row])) NEST_count_egg(curGame, sideOf(playerZone[row]), kind, -1);
}

EggKind takeArenaEgg(int row, const EggEvent& event) {
    ARENAOBJ& egg = arenaObjects[curGame][event.zone][event.index];
    egg.active = false;
    withdrawFromSlot(egg, curGame);
    strikeOffTally(row, event.kind);
    return event.kind;
}

EggKind takeGoldenEgg() {
    Egg& egg = goldenEgg[curGame];
    egg.state = EggState::Taken;
    egg.setPosition(kOutOfSight);
    egg.removeFrom(viewsOf(curGame));
    return EggKind::Golden;
}

EggKind takeNestEgg(int row, int index) {
    Egg& egg = eggs[curGame][index];
    egg.state = EggState::Taken;
    egg.removeFrom(viewsOf(curGame));
    --eggKindCount[curGame][teamIndex(egg.kind)];
    strikeOffTally(row, egg.kind);
    return egg.kind;
}

EggKind takeEgg(int row, const EggEvent& event) {
    switch (event.source) {
        case EggEvent::Source::ArenaObject: return takeArenaEgg(row, event);
        case EggEvent::Source::Golden: return takeGoldenEgg();
        case EggEvent::Source::Target: NEST_empty_target(curGame, sideOf(event.zone)); return event.kind;
        case EggEvent::Source::Nest: break;
    }
    return takeNestEgg(row, event.index);
}

std::optional<int> anyTakenEgg() {
    const int first = games::randomBelow(kEggCount);
    for (int step = 0; step < kEggCount; ++step) {
        const int index = (first + step) % kEggCount;
        if (eggs[curGame][index].state == EggState::Taken) return index;
    }
    return std::nullopt;
}

// Any kind, unless the nests have run out of one.
EggKind kindToReturn() {
    int choice = games::randomBelow(kTeamCount);
    const int first = games::randomBelow(kTeamCount);
    for (int step = 0; step < kTeamCount; ++step) {
        const int team = (first + step) % kTeamCount;
        if (eggKindCount[curGame][team] == 0) choice = team;
    }
    return teamAt(choice);
}

void EGG_place(int slot, int index, QRCVEC target, EggKind kind) {
    Egg& egg = eggs[slot][index];
    eggTarget[slot][index] = target;
    ++eggKindCount[slot][teamIndex(kind)];

    egg.kind = kind;
    egg.state = EggState::Falling;
    egg.velocity = {};
    egg.setId(arenaModels[eggType(kind)]);
    egg.setPosition(target + kUp * kReturnHeight);
    egg.send();
    egg.addTo(viewsOf(slot));
}

void moveFallingEgg(int slot, int index) {
    Egg& egg = eggs[slot][index];
    egg.velocity.z = std::max(egg.velocity.z - kGravity * frameTime, -kReturnSpeed);
    egg.setPosition(egg.position() + egg.velocity * frameTime);
    if (egg.position().z < eggTarget[slot][index].z) {
        egg.setPosition(eggTarget[slot][index]);
        egg.state = EggState::AtRest;
        NEST_count_egg(slot, index / kEggsPerNest, egg.kind, 1);
    }
    egg.send();
}

}  // namespace

void EGG_reset(int slot) {
    for (int index = 0; index < kEggCount; ++index) {
        layEgg(eggs[slot][index], slot, slots::kEggs + index, teamAt(index % kTeamCount), kEggHomes[index],
               outerZone(index / kEggsPerNest));
    }
    layEgg(goldenEgg[slot], slot, slots::kGoldenEgg, EggKind::Golden, kGoldenEggHome, Zone::North);
    eggKindCount[slot].fill(kEggCount / kTeamCount);
    EGG_reset_drops(slot);
    NEST_reset(slot);
}

void EGG_pick_up(int row) {
    PLAYERREC& player = players[row];
    if (isLocalRow(row)) sendAtom(EggCarriedAtom{row, curGame, player.eggEvent});

    player.egg = takeEgg(row, player.eggEvent);
    const bool golden = player.egg == EggKind::Golden;
    FIGURE_hold_egg(row, golden ? kGold : characterColours[player.character]);
    soundForPlayer(row, golden ? Sound::GoldenEggTaken : Sound::EggTaken);
    wyvornHitCry[curGame] = true;

    if (!isSharedGame()) return;
    for (const int seat : seatsOf(curGame)) {
        if (seat != row) SOUND_announce(seat, Speech::OpponentHasAnEgg);
    }
}

void EGG_choose_target() {
    if (edition.spectator) return;
    if (!runsTheGame()) return sendAtom(EggPlaceAtom{curGame});

    const auto index = anyTakenEgg();
    if (!index) return;
    const EggKind kind = kindToReturn();
    const QRCVEC home = kEggHomes[*index];
    sendAtom(EggTargetAtom{*index, curGame, kind, home});
    EGG_place(curGame, *index, home, kind);
}

void EGG_set_target(int egg, QRCVEC position, EggKind kind) { EGG_place(0, egg, position, kind); }

void EGG_move_falling(int slot) {
    for (int index = 0; index < kEggCount; ++index) {
        if (eggs[slot][index].state == EggState::Falling) moveFallingEgg(slot, index);
    }
}

}  // namespace vk7
