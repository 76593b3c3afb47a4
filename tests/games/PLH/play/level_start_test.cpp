#include "games/PLH/play/level_start.h"

#include <gtest/gtest.h>

#include "fresh_records.h"
#include "games/PLH/scene/sound.h"
#include "games/PLH/world/views.h"

namespace plh {
namespace {

using LevelStart = FreshRecords;

// Each seat in play hears its unit's positional sounds from where its view stands: unit 0 for an even seat.
TEST_F(LevelStart, ANewGameGivesEachSeatsUnitItsViewAsTheListener) {
    CurGame = &GameRecords[0];
    SoundCards[0].Listener = SoundCards[1].Listener = nullptr;
    CurGame->Console = {kNoConsole, 1, 2, kNoConsole};
    CurGame->SeatFlags = {0, SeatInGame, SeatInGame | SeatAtOtherPc, 0};
    InitGame();
    EXPECT_EQ(SoundCards[0].Listener, nullptr);  // seat 2 is played at the other PC
    EXPECT_EQ(SoundCards[1].Listener, &SeatOf(1).SeatView.mat);
}

}  // namespace
}  // namespace plh
