// The graphics boards of both display units, with game 0 open and seats 0 and 1 on units 0 and 1. A model is
// a flat square facing -y, so a test can look along +y and ask what colour is in the middle.
#pragma once

#include "boards/graphics/graphics_boards.h"
#include "fresh_records.h"
#include "games/PLH/world/model_table.h"
#include "games/PLH/world/views.h"
#include "games/PLH/world/world.h"
#include "tests/support/test_pc.h"

namespace plh {

inline constexpr std::uint32_t kRedPixel = 0xFF0000, kNothing = 0;

class Stage : public FreshRecords {
protected:
    Stage();
    ~Stage() override;

    static GAMEDATA& game() { return *CurGame; }
    static ModelTable& table() { return CurModels(); }

    // A model entry at a point, wanted by seat 0.
    int placeWanted(FLOAT32 x, FLOAT32 y, INT32 identifier = 0);
    // Seat 0's eye at (x, y), facing along the heading: 0 faces +y, 90 faces -x.
    static void lookFrom(FLOAT32 x, FLOAT32 y, FLOAT32 headingDegrees = 0);
    std::uint32_t middleOfUnit0();

    INT32 redSquare = -1;  // a loaded model's handle
    test::Pc pc;
    boards::GraphicsBoards boards{pc};
};

}  // namespace plh
