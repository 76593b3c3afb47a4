// The select screen's pointing and the chosen figure's walk, and what the start room tells the other PC.
#include "games/PLH/shows/select.h"

#include <gtest/gtest.h>

#include <numbers>
#include <tuple>

#include "games/PLH/shows/induction.h"

namespace plh {
namespace {

constexpr FLOAT32 kPi = std::numbers::pi_v<FLOAT32>;

TEST(Select, AWalkMovesAWholeStepAndArrivesWhenLessThanAStepWasLeft) {
    struct Case {
        FLOAT32 step;
        QRCVEC out;
        INT32 arrived;
    };
    const Case cases[] = {
        {1000, {600, 800, 0}, 0},
        {5000, {3000, 4000, 0}, 0},  // exactly there, but not less than a step away
        {6000, {3600, 4800, 0}, 1},  // overshoots by the step
    };
    for (const Case& c : cases) {
        QRCVEC out{};
        EXPECT_EQ(MoveTowards({0, 0, 0}, {3000, 4000, 0}, out, c.step), c.arrived) << c.step;
        EXPECT_NEAR(out.x, c.out.x, 0.01) << c.step;
        EXPECT_NEAR(out.y, c.out.y, 0.01) << c.step;
    }
    QRCVEC out{1, 1, 1};
    EXPECT_EQ(MoveTowards({5, 6, 7}, {5, 6, 7}, out, 100), 1) << "no way to go: already there";
    EXPECT_EQ(out, (QRCVEC{5, 6, 7}));
}

TEST(Select, TheGunPicksOneOfFourPositionsAndTheEndOnesBeyondFortyFiveDegrees) {
    const std::tuple<FLOAT32, INT32> cases[] = {
        {0.5f, 0},
        {kPi / 8 + 0.01f, 0},
        {0.1f, 1},
        {0, 1},
        {-0.1f, 2},
        {-0.3f, 2},
        {-kPi / 8 - 0.01f, 3},
        {-2.0f, 3},
        {2.0f, 0},
        {2 * kPi + 0.1f, 1},
        {-2 * kPi - 0.1f, 2},
    };
    for (const auto& [angle, position] : cases) EXPECT_EQ(PointedSelectPosition(angle), position) << angle;
}

TEST(Select, TheStartRoomsStateGoesOutAsEighteenBytes) {
    GAMEDATA game;
    game.GameNumber = 3;
    game.ChosenBy = {0, 3, 4, 0};
    game.Select[2].SelectStage = 17;
    game.Select[3].SelectStage = 300;  // only the low byte
    game.SeatReady = {1, 1, 1, 0};
    game.SeatNoFire = {0, 0, 2, 1};
    game.SeatFrozen = {1, 1, 0, 1};
    game.SignAngle = 1.0f;
    const auto bytes = InductionState(game, 2);
    const std::array<UINT8, kInductionStateBytes> expected{3, 0, 3, 4, 0, 17,   44,   1,    0,
                                                           2, 1, 0, 1, 2, 0x00, 0x00, 0x80, 0x3F};
    EXPECT_EQ(bytes, expected);
}

}  // namespace
}  // namespace plh
