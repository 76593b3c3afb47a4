#include "games/VK7/play/egg_drop.h"

#include <utility>

#include "games/VK7/core/angles.h"
#include "games/VK7/core/arena.h"
#include "games/VK7/core/slots.h"
#include "games/VK7/play/eggs.h"
#include "games/VK7/play/ground.h"
#include "games/VK7/play/seating.h"
#include "games/VK7/scene/figure.h"
#include "games/VK7/scene/graphics.h"
#include "games/shared/chance.h"

namespace vk7 {
namespace {

constexpr QRCVEC kToss{0, 0, 2000};
constexpr float kBounce = 0.5f;
constexpr int kGoldenBounces = 4;
constexpr int kLostEggLines = 2;

struct Drops {
    PerRow<bool> eggThrown{};  // and still to leave the hand
    PerRow<bool> inTheAir{};   // the row's ordinary egg
    int goldenBouncesLeft = 0;
};
PerSlot<Drops> drops;

void toss(Egg& egg, int slot, int row, QRCVEC from) {
    egg.state = EggState::Taken;
    egg.zone = playerZone[row];
    egg.velocity = kToss;
    egg.setRotation(players[row].part[Part::EggHand].rotation());
    egg.setPosition(from);
    egg.send();
    egg.addTo(viewsOf(slot));
    for (const int viewer : rowsOf(slot)) viewDirty[viewer] = true;  // its zone decides what it is drawn over
}

void throwEgg(int slot, int row) {
    PLAYERREC& player = players[row];
    const QRCVEC hand = player.part[Part::EggHand].position();
    const EggKind kind = std::exchange(player.egg, EggKind::None);
    interruptPlayer(row, games::randomOf(Speech::LostYourEgg1, kLostEggLines));

    if (kind == EggKind::Golden) {
        // From the body, not the hand, which may be reaching through a wall.
        toss(goldenEgg[slot], slot, row, {player.pos.x, player.pos.y, hand.z});
        drops[slot].goldenBouncesLeft = kGoldenBounces;
        return;
    }
    SOUND_game_3d(slot, Sound::EggDropped, kFullVolume, hand);
    EGG_choose_target();
    thrownEggs[slot][row].setId(arenaModels[eggType(kind)]);
    toss(thrownEggs[slot][row], slot, row, hand);
    drops[slot].inTheAir[row] = true;
}

// True if it has met the floor, on which it then lies.
bool fall(Egg& egg) {
    egg.velocity.z -= kGravity * frameTime;
    egg.setPosition(egg.position() + egg.velocity * frameTime);
    if (const int zone = MOVE_floor_height(egg.position()); zone != Zone::None) egg.zone = zone;

    const float floor = floorUnder(egg.zone, egg.position());
    if (egg.position().z >= floor) return false;
    egg.setHeight(floor);
    return true;
}

void moveGoldenEgg(int slot) {
    Egg& egg = goldenEgg[slot];
    if (fall(egg)) {
        egg.velocity.z = std::fabs(egg.velocity.z) * kBounce;
        SOUND_game_3d(slot, Sound::GoldenEggBounce, kFullVolume, egg.position());
        if (--drops[slot].goldenBouncesLeft == 0) egg.state = EggState::AtRest;
    }
    egg.send();
}

void moveThrownEgg(int slot, int row) {
    Egg& egg = thrownEggs[slot][row];
    if (fall(egg)) {
        egg.setId(objectModels[Model::Splat]);
        egg.setRotation(orientation(0));
        drops[slot].inTheAir[row] = false;
    }
    egg.send();
}

}  // namespace

void EGG_reset_drops(int slot) {
    drops[slot] = {};
    for (int row = 0; row < kRows; ++row) {
        Egg& egg = thrownEggs[slot][row];
        egg = {};
        egg.reset(slots::overlay(slot, slots::kThrownEggs + row), arenaModels[ObjectType::RedEgg], priority::kUnsorted);
        egg.state = EggState::Taken;
        egg.send();
    }
}

void EGG_drop(int row) {
    FIGURE_empty_hand(row);
    drops[curGame].eggThrown[row] = true;
}

void EGG_process_carriers(int slot) {
    Drops& state = drops[slot];
    if (state.goldenBouncesLeft > 0) moveGoldenEgg(slot);
    for (const int row : rowsOf(slot)) {
        if (state.inTheAir[row]) moveThrownEgg(slot, row);

        // The other pod may report the loss of an egg whose taking we never heard of.
        if (std::exchange(state.eggThrown[row], false) && players[row].carriesEgg()) throwEgg(slot, row);
    }
}

}  // namespace vk7
