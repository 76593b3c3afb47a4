#include "games/PLH/scene/debug_blocks.h"

#include <gtest/gtest.h>

#include <numbers>

#include "fresh_records.h"
#include "games/PLH/core/bodies.h"
#include "games/PLH/world/model_table.h"
#include "games/PLH/world/world.h"
#include "tests/support/test_pc.h"
#include "txt.h"

namespace plh {
namespace {

// What the text screen shows from a column of a row, as many characters as the text expected.
std::string shown(int column, int row, std::size_t length) {
    std::string text;
    for (std::size_t at = 0; at < length; ++at)
        text += static_cast<char>(pc::peek16(0xB8000 + row * 160 + (column + int(at)) * 2) & 0xFF);
    return text;
}

struct DebugBlocks : FreshRecords {
    DebugBlocks() {
        TXT_ClearScreen();
        CurGame = &GameRecords[0];
        game().Console = {0, 1, kNoConsole, kNoConsole};
        game().SeatFlags = {SeatInGame, SeatInGame, 0, 0};
        CurWorld() = World{};
        BodiesOf(game()) = {};
    }
    static GAMEDATA& game() { return *CurGame; }
    test::Pc pc;
};

// Seat 2's block stands at column 20: a body turned a quarter left in a cell with section 3, a cross-shaped
// room, the hand's tracker chosen, and its unit's view counts.
TEST_F(DebugBlocks, ASeatsBlockShowsItsBodyCellSectionAndView) {
    constexpr FLOAT32 kQuarter = std::numbers::pi_v<FLOAT32> / 2;
    World& world = CurWorld();
    world.SectionGrid[cellIndex(3, 4)] = 3;
    world.Sections[3].shape = Crossroads;
    game().BodyGridX[1] = 3;
    game().BodyGridY[1] = 4;
    BodyAt(1).Heading = kQuarter;
    BodyAt(1).BodySection = 3;
    game().DebugSensor = 1;
    game().SeatTrackers[1][1] = {0, 0, 0, -kQuarter, kQuarter / 3, 0};
    game().Score[1] = 1234;
    game().VIEWCLIP[1] = 20000;
    ViewCounter[1] = 17;
    SeatDebugBlock(1, 20, 1);
    const std::pair<int, std::string> lines[] = {
        {1, "PLAYER  2"},
        {3, "Azimuth Shift    90\370"},
        {5, "Grid X position   3"},
        {6, "Grid Y position   4"},
        {7, "Section number    3"},
        {8, "Section type      5"},
        {9, "View Elevation   30\370"},
        {11, "View Azimuth    -90\370"},
        {12, "View Counter     17"},
        {13, "View Clip     20000"},
        {14, "Game Score  $  1234"},
        {15, "PlayerSect        3"},
    };
    for (const auto& [row, text] : lines) EXPECT_EQ(shown(20, row, text.size()), text) << row;
    ViewCounter = {};
}

}  // namespace
}  // namespace plh
