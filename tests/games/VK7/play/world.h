// A bare arena with its nine platforms, doors and targets, two stick figures, and a record of the atoms sent.
// There are no boards: pictures and sounds go nowhere.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "../core/fresh_game.h"
#include "../core/sent_atoms.h"
#include "games/VK7/core/angles.h"
#include "games/VK7/core/atoms.h"
#include "games/VK7/core/controls.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/play/eggs.h"
#include "games/VK7/play/player.h"
#include "tests/support/test_pc.h"

namespace vk7 {

// Starts as a beginner game of two people at 100 passes a second: Sting (yellow) in row 0, Stealth (blue) in row 1.
class World : public FreshGame {
protected:
    World();

    void startGame();  // again, after a change of settings
    void linkUp(Role role);

    static int addObject(int zone, ObjectKind kind, QRCVEC centre, QRCVEC halfSize);
    static void put(int row, QRCVEC ground, float heading = 0);  // standing, posed, and aiming straight ahead

    // Whole passes of the slot's play.
    static void run(int passes);
    static int passesUntil(const std::function<bool()>& done, int limit = 1000);  // -1 if never

    test::Pc pc;
    PLAYERREC& first = players[0];
    PLAYERREC& second = players[1];
};

testing::AssertionResult isAt(QRCVEC actual, QRCVEC expected, float tolerance = 1);

}  // namespace vk7
