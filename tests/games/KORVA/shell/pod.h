// A pod with its control and graphics boards and the experience frame, running the main loop's passes.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "../core/fresh_game.h"
#include "boards/format/format_card.h"
#include "boards/graphics/graphics_boards.h"
#include "games/KORVA/core/game.h"
#include "tests/support/test_pc.h"

namespace korva {

using Button = boards::FormatCard::Button;
using Light = boards::FormatCard::Light;

class Pod : public FreshGame {
protected:
    Pod();
    ~Pod() override;

    void run(float seconds);
    float secondsUntil(const std::function<bool()>& done, float limit = 60);  // fails the test at the limit
    void tap(int seat, Button button);
    void hold(int seat, Button button, bool down) { cards[seat].setButton(button, down); }
    static std::string textAt(int column, int row, int count);  // of the operator's text screen

    test::Pc pc;
    boards::GraphicsBoards graphics{pc};
    boards::FormatCard cards[kSeats]{{pc, boards::FormatCard::kSeatPorts[0], boards::FormatCard::kSeatWindows[0]},
                                     {pc, boards::FormatCard::kSeatPorts[1], boards::FormatCard::kSeatWindows[1]}};
};

}  // namespace korva
