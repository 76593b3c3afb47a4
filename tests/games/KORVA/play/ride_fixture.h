// Carts on a small world of straight track: two tracks of sections 4000 long, 4000 apart, whose aim points stand
// 2000 apart across rails 1000 wide; and what the ride asked of the modules around it, written down.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "../core/fresh_game.h"
#include "games/KORVA/core/cart.h"
#include "games/KORVA/play/cart.h"
#include "games/KORVA/play/ride_outside.h"
#include "tests/support/test_pc.h"

namespace korva {

// A stage of `count` sections on each track; a split at `split` (1-based) leads from track 1 to track 2's next
// section, and from track 2 to track 1's.
std::string straightStage(std::string_view world, int count, int split = 0);

// The ride's calls on the modules around it, one line each.
inline std::vector<std::string> ride_calls;

class Ride : public FreshGame {
protected:
    Ride();
    ~Ride() override;

    // Loads the stages, and readies game 0 with its rider in slot 0 and a driven cart in slot 1.
    void load(std::initializer_list<std::string> stages);
    void ride(CART& cart, int passes, INT8 stick = 127);  // slot 0's steps with the stick held

    CART& rider() { return carts[0]; }
    CART& driven() { return carts[1]; }

    std::vector<std::string>& calls = ride_calls;

    test::Pc pc;
};

}  // namespace korva
