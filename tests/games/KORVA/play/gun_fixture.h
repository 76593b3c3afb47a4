// A game with two carts and a handful of baddies before the riders' eyes, at the origin and looking along +y, for the
// gun, its hits and the effects that they leave.
#pragma once

#include <gtest/gtest.h>

#include <deque>

#include "../core/fresh_game.h"
#include "games/KORVA/core/baddy.h"
#include "games/KORVA/core/cart.h"
#include "tests/support/test_pc.h"

namespace korva {

class Guns : public FreshGame {
protected:
    Guns();
    ~Guns() override;

    // Pushed at the head of game 0's list, shown on the channels given (bit 0 the first), its parts at `at`.
    BADDY& baddy(BaddyKind kind, INT32 id, QRCVEC at, int channels = 1);
    // A figure of `parts` parts that each hang 100 over the one before, in a box of the half extents.
    static void figure(int number, int parts, QRCVEC half = {100, 100, 100});
    static int pieces(int game = 0);  // in the effect list

    CART& rider() { return carts[0]; }
    CART& other() { return carts[1]; }

    std::deque<BADDY> baddies;
    test::Pc pc;
};

}  // namespace korva
