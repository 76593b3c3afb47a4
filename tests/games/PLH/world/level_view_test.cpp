#include <gmock/gmock.h>

#include "games/PLH/core/bodies.h"
#include "games/PLH/core/level_files.h"
#include "games/PLH/world/level_builder.h"
#include "games/PLH/world/resources.h"
#include "pc/directory.h"
#include "pc/timing.h"
#include "pix.h"
#include "stage.h"

namespace plh {
namespace {

// The shipped levels and the start room, built on the shipped models, through the first seat's eyes at its start.
struct LevelView : Stage {
    LevelView() {
        pc.install("PLH/levels");
        pc.install("PLH/models");
        pc::changeDirectory("c:\\PLH");
        LoadModels();
        DefineLights();
        DefineMaterials();
        DefineBackground();
    }
    ~LevelView() override { ModelHandles.fill(PIX_NO_MODEL); }

    void build(int level) {
        RemoveAllModels();
        game().Level = UINT8(level);
        game().ModelsUsed = 0;
        table().freeSlots();
        LoadViewFile(level, game());
        if (level > 0) LoadRouteFile(level, game());  // the start room has no routes
        std::array<LevelRecord, kMostLevelRecords> records;
        const int count = LoadLevelFile(level, records);
        ResetLevelTables();
        game().BodyCount = kSeats;  // as the level's start leaves it
        BuildLevel({records.data(), size_t(count)});
        ResetSeatViews(game());
    }

    // Below the middle of unit 0's picture after a few frames, where the floor ahead is, as (red, green, blue).
    // The middle itself may look down an open corridor into the night.
    std::uint32_t look() {
        for (int frame = 0; frame < 4; ++frame) {
            UpdateSeatModels(0, change_view(0) == 1);
            PIX_RenderSwap();
            pc::delay(50);
        }
        const PIXWINDOW& window = SeatOf(0).SeatWindow;
        return boards.picture(0).at(window.centerX, window.maxY - 10) & 0xFFFFFF;
    }
};

TEST_F(LevelView, EachLevelsStartRoomStandsAroundTheFirstSeat) {
    for (int level = 0; level < kLevels; ++level) {
        SCOPED_TRACE(level);
        build(level);
        BodyAt(0).BodyPos = {FLOAT32(game().BodyGridX[0] * kCellSize), FLOAT32(game().BodyGridY[0] * kCellSize), 0};
        BodyAt(0).Heading = CurWorld().StartHeading[0];
        EXPECT_NE(look(), kNothing);
        EXPECT_GT(ViewCounter[0], 10);
        EXPECT_EQ(ViewCounter[1], 0);  // seat 1's unit was never looked through
    }
}

}  // namespace
}  // namespace plh
