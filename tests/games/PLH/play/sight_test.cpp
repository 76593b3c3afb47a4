#include <gtest/gtest.h>

#include "enemy_fixture.h"
#include "games/PLH/play/ai.h"

namespace plh {
namespace {

constexpr INT32 centre(int cell) { return cell * kCellSize; }

// Level 1, the back offices (see the routes' tests).
struct Sight : EnemyFixture {
    Sight() { buildLevel(1); }
};

TEST_F(Sight, ALineHoldsWhileEverySubCellItVisitsLiesInARoom) {
    const struct {
        int x0, y0, x1, y1;
        INT32 seen;
    } cases[] = {
        {9, 22, 15, 22, 1},   // along the top room
        {15, 22, 9, 22, 1},   // and back
        {3, 11, 20, 11, 0},   // the clerks' rooms east and west, solid ground between
        {12, 22, 12, 24, 0},  // into the solid ground above the top room
        {20, 15, 21, 10, 1},  // down the east duct into the room below
        // From one cell further up the line stays in the duct, but the sub-cells that the line-drawing
        // visits step into (21, 14), which is solid, before the line reaches the room.
        {20, 16, 21, 10, 0},
        {21, 10, 20, 16, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1);
        EXPECT_EQ(AI_LineOfSight(centre(c.x0), centre(c.y0), centre(c.x1), centre(c.y1)), c.seen);
    }
}

TEST_F(Sight, TwoPointsInOneSubCellSeeEachOtherWithoutAnyTest) {
    EXPECT_EQ(AI_LineOfSight(100, 100, 1200, 1200), 1);  // sub-cell (2, 2) of solid ground
    EXPECT_EQ(AI_LineOfSight(100, 100, 1300, 100), 0);   // into the next one, and so tested: solid
}

TEST_F(Sight, ClearRunsCountTheCellsToTheNextWallThatStopsTheEntity) {
    // From the middle of the top room's bottom row: one cell up, three either side, and down the corridor to
    // the hall as far as the vault's bars at (12, 14); a flyer passes them, through the vault to the corridor.
    probe(Mech, 12, 22);
    EXPECT_EQ(ClearRun(), (std::array<INT32, kDirections>{1, 3, 8, 3}));
    probe(FlyBoy, 12, 22);
    EXPECT_EQ(ClearRun(), (std::array<INT32, kDirections>{1, 3, 16, 3}));
}

}  // namespace
}  // namespace plh
