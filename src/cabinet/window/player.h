// A body for someone who has only a mouse or a gamepad: it turns their wishes into a head, a hand
// and button presses in one seat.
#pragma once

#include <array>
#include <bitset>

#include "cabinet/cabinet.h"

namespace cabinet {

enum class Action { Fire, Walk, WalkBack, Duck, AimHand, Coin, Start, Link, Count };

// What is wanted during one tick. Several devices may add to the same.
struct Intent {
    void want(Action action) { actions.set(static_cast<std::size_t>(action)); }
    bool wants(Action action) const { return actions.test(static_cast<std::size_t>(action)); }

    std::bitset<static_cast<std::size_t>(Action::Count)> actions;
    double turnLeft = 0, lookUp = 0;  // radians
    double rollRight = 0;             // radians of the hand about its own length, right side down
    float stickRight = 0, stickForward = 0;
};

using Intents = std::array<Intent, kSeats>;

class Player {
public:
    Player(Cabinet& pod, int seat) : pod_(pod), seat_(seat) {}

    void act(const Intent& intent, double seconds);

private:
    struct Direction {
        double azimuth = 0, elevation = 0;
    };

    void turn(const Intent& intent, double seconds);
    void pose(double handElevation);
    void workButtons(const Intent& intent);

    Cabinet& pod_;
    int seat_;
    Direction head_;
    Direction handFromHead_;
    double handRoll_ = 0;         // radians, kept where it was put
    bool handPlaced_ = false;     // moved alone, and not yet back in front of the head
    bool shotFromPlace_ = false;  // the trigger is down since it was put there
    double crouch_ = 0;           // millimetres
    bool coinHeld_ = false;
    std::array<pc::Duration, 4> releaseAt_{};  // of the buttons that workButtons() holds down, in its order
};

}  // namespace cabinet
