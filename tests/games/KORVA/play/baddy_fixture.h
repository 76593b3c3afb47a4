// Baddies beside two carts of game 0, on track sides 0 and 1 of stage 0, with figures of five parts whose
// animations run 10 frames a second and have 30 frames; and what the baddies asked of the sound cards, the debris
// and the damage bars, written down one line each.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "../core/fresh_game.h"
#include "games/KORVA/core/baddy.h"
#include "games/KORVA/core/cart.h"
#include "games/KORVA/play/baddies.h"
#include "games/KORVA/play/baddy_outside.h"
#include "tests/support/test_pc.h"

namespace korva {

inline std::vector<std::string> baddy_calls;
inline int figure_parts = 5;
inline FLOAT32 sound_clock_now = 0;

class Baddies : public FreshGame {
protected:
    Baddies();
    ~Baddies() override;

    // A placement of the type at a point; the id is the placement's section number.
    static CCPENTRY placement(int type, INT32 id, QRCVEC at = {}, INT16 add = 1);
    // Makes the node's baddies for game 0's first seat, and answers the newest.
    BADDY* make(std::vector<CCPENTRY> entries, INT32 channels = 1, INT16 ownSide = 1, INT8 stage = 0);
    BADDY* make(int type, QRCVEC at = {}, INT32 channels = 1) { return make({placement(type, 1, at)}, channels); }
    void run(int passes = 1);  // the game's list, once a pass
    int count() const;         // of the game's list

    CART& cart(int seat) { return carts[seat]; }
    void place(int seat, QRCVEC at);
    std::vector<std::string> takeCalls();
    std::string takeMessages();

    std::vector<std::string>& calls = baddy_calls;
    WORLDNODE node;
    test::Pc pc;
};

}  // namespace korva
