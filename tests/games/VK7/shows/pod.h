// A pod with the game's own data, its control and graphics boards, and no sound. It runs the modes from attract up
// to the start of a game at 100 passes a second, and keeps a record of the atoms sent.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <vector>

#include "../core/fresh_game.h"
#include "../core/sent_atoms.h"
#include "boards/format/format_card.h"
#include "boards/graphics/graphics_boards.h"
#include "games/VK7/core/angles.h"
#include "games/VK7/core/atoms.h"
#include "games/VK7/core/controls.h"
#include "games/VK7/core/views.h"
#include "tests/support/test_pc.h"

namespace vk7 {

using Button = boards::FormatCard::Button;

class Pod : public FreshGame {
protected:
    Pod();
    ~Pod() override;

    void run(float seconds);
    float secondsUntil(const std::function<bool()>& done, float limit = 200);  // fails the test at the limit
    float secondsUntil(GameMode mode, int slot = 0);
    void tap(int seat, Button button);

    // Each leaves attract, as if by coins and buttons.
    void startAlone(int seat);
    void startTogether();
    void startLinked(Role role);

    int litPixels(int seat);  // of a fresh picture

    test::Pc pc;
    boards::GraphicsBoards graphics{pc};
    boards::FormatCard cards[kSeats]{{pc, boards::FormatCard::kSeatPorts[0], boards::FormatCard::kSeatWindows[0]},
                                     {pc, boards::FormatCard::kSeatPorts[1], boards::FormatCard::kSeatWindows[1]}};

private:
    void runPass();
};

void otherPodWaits();  // in attract, with a credit on each seat

}  // namespace vk7
