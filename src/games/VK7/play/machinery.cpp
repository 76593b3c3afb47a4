// The doors and the targets' cages go through the same round: once set rising they wait at the top, then sink back.
#include "games/VK7/play/machinery.h"

#include <algorithm>
#include <utility>

#include "games/VK7/core/arena.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/play/seating.h"
#include "games/VK7/scene/graphics.h"
#include "games/VK7/scene/visibility.h"

namespace vk7 {
namespace {

struct Travel {
    float bottom, top;
    float speed;
    float holdSeconds;
};
constexpr Travel kDoorTravel{kLiftDownHeight, kLiftUpHeight, 7000, 4};
constexpr Travel kCageTravel{kTargetDownHeight, kTargetUpHeight, 1000, 10};

constexpr int kBeginnersSide = sideOf(Zone::West);  // has the one target of a beginner game

// An arena object that moves up and down, and takes its box along.
class Mover {
public:
    Mover(int slot, int side, const PerZone<int>& indices)
        : slot_(slot),
          object_(arenaObjects[slot][outerZone(side)][indices[outerZone(side)]]),
          box_(zoneBoxes[slot][outerZone(side)][indices[outerZone(side)]]) {}

    ARENAOBJ& object() { return object_; }

    void moveTo(float height) {
        box_.centre.z = height;
        object_.setHeight(height);
        object_.send();
    }

    // One pass of the round; returns the state for the next.
    LiftState advance(const Travel& travel, LiftState state, LiftState previous, float& secondsUp) {
        if (startsToOpen(state, previous)) sound(Sound::Opening);
        if (state == LiftState::Sinking && previous != state) sound(Sound::Closing);

        const float height = object_.position().z, step = travel.speed * frameTime;
        switch (state) {
            case LiftState::Rising:
                moveTo(std::min(height + step, travel.top));
                return height + step > travel.top ? LiftState::Up : state;
            case LiftState::Up:
                secondsUp = (previous == state ? secondsUp : 0) + frameTime;
                return secondsUp > travel.holdSeconds ? LiftState::Sinking : state;
            case LiftState::Sinking:
                moveTo(std::max(height - step, travel.bottom));
                return height - step < travel.bottom ? LiftState::Down : state;
            case LiftState::Down: break;
        }
        return state;
    }

    // One that is set rising while it is up only starts its wait again.
    static bool startsToOpen(LiftState state, LiftState previous) {
        return state == LiftState::Rising && (previous == LiftState::Sinking || previous == LiftState::Down);
    }

private:
    void sound(Sound sound) const { SOUND_game_3d(slot_, sound, kFullVolume, object_.position()); }

    int slot_;
    ARENAOBJ& object_;
    ZoneBox& box_;
};

Mover doorOf(int slot, int side) { return {slot, side, type22SlotByZone}; }
Mover cageOf(int slot, int side) { return {slot, side, type56SlotByZone}; }

ARENAOBJ& targetOf(int slot, int side) {
    return arenaObjects[slot][outerZone(side)][type57SlotByZone[outerZone(side)]];
}

void setUpTarget(int slot, int side) {
    Mover cage = cageOf(slot, side);
    if (side == kBeginnersSide) {
        cage.object().setId(advancedGame[slot] ? arenaModels[ObjectType::WestTargetCage]
                                               : objectModels[Model::BeginnerTarget]);
    }
    cage.object().active = false;
    cage.object().setViewStates(ViewState::Shown);
    cage.moveTo(kCageTravel.bottom);

    ARENAOBJ& target = targetOf(slot, side);
    target.active = true;
    target.setViewStates(ViewState::Shown);
    target.setId(arenaModels[ObjectType::Target]);
    target.send();
}

void removeTarget(int slot, int side) {
    for (ARENAOBJ* object : {&cageOf(slot, side).object(), &targetOf(slot, side)}) {
        object->active = false;
        withdrawFromSlot(*object, slot);
    }
}

void announceOpenCage(int slot, int side) {
    for (const int row : rowsOf(slot)) {
        if (playerZone[row] == outerZone(side)) tellPlayer(row, Speech::TargetOpen);
    }
}

}  // namespace

void LIFT_init(int slot) {
    for (int side = 0; side < kSides; ++side) {
        doorOf(slot, side).moveTo(kDoorTravel.bottom);
        // As if it had just shut, so that the first pass hides what lies behind it.
        lifts[slot][side] = {.state = LiftState::Down, .previousState = LiftState::Up};
    }
}

void LIFT_process(int slot) {
    for (int side = 0; side < kSides; ++side) {
        Lift& lift = lifts[slot][side];
        const LiftState previous = std::exchange(lift.previousState, lift.state);
        const bool justShut = lift.state == LiftState::Down && previous != LiftState::Down;
        if (justShut || Mover::startsToOpen(lift.state, previous)) VIS_update_views();
        lift.state = doorOf(slot, side).advance(kDoorTravel, lift.state, previous, lift.holdTime);
    }
}

void NEST_init_targets(int slot) {
    for (int side = 0; side < kSides; ++side) {
        nestTargets[slot][side] = {};
        if (advancedGame[slot] || side == kBeginnersSide) {
            setUpTarget(slot, side);
        } else {
            removeTarget(slot, side);
        }
    }
}

void NEST_process_targets(int slot) {
    for (int side = 0; side < kSides; ++side) {
        NestTarget& target = nestTargets[slot][side];
        const LiftState previous = std::exchange(target.previousState, target.state);
        const bool justOpen = target.state == LiftState::Up && previous != LiftState::Up;
        if (justOpen && !target.eggTaken) announceOpenCage(slot, side);
        target.state = cageOf(slot, side).advance(kCageTravel, target.state, previous, target.upTime);
    }
}

void NEST_empty_target(int slot, int side) {
    nestTargets[slot][side].eggTaken = true;
    targetOf(slot, side).setId(arenaModels[ObjectType::EmptyTarget]);
    targetOf(slot, side).send();
}

}  // namespace vk7
