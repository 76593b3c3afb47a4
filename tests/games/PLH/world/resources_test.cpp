#include <gmock/gmock.h>

#include "fatal_end.h"
#include "games/PLH/world/hud_bitmaps.h"
#include "games/PLH/world/resources.h"
#include "pc/format.h"
#include "pix.h"
#include "stage.h"
#include "tests/support/graphics_files/graphics_files.h"

namespace plh {
namespace {

using testing::HasSubstr;

struct Resources : Stage {
    Resources() {
        SixteenBit = true;
        game().ScreenWidth = 351;
        game().ScreenHeight = 247;
        const test::Face dot{test::panel(-1, 1, -1, 1, 0)};
        const pc::Bytes model = test::modelFile({test::Part{{dot}}});
        for (const ModelFile& file : kModelFiles) pc.write(pc::format("c:\\models\\%s.bin", file.name), model);
        const pc::Image picture = test::imageOf(4, std::vector<std::uint32_t>(16, 0xFFFFFF));
        const pc::Bytes bitmap = test::targaFile(picture);
        for (const char* name : kSingleBitmaps) pc.write(pc::format("c:\\bitmaps\\%s.16b", name), bitmap);
        for (int frame = 0; frame < kHostFrames; ++frame)
            pc.write(pc::format("c:\\bitmaps\\SH%02i.16b", frame), bitmap);
        for (int frame = 1; frame <= kExplosionFrames; ++frame) {
            pc.write(pc::format("c:\\bitmaps\\EXP%02i.16b", frame), bitmap);
            pc.write(pc::format("c:\\bitmaps\\EXP2%02i.16b", frame), bitmap);
        }
    }
    ~Resources() override {
        SixteenBit = false;
        ModelHandles.fill(PIX_NO_MODEL);
    }

    std::string exitOf(const auto& action) {
        const auto end = fatalEndOf(pc, action);
        return end ? end->shown : "did not exit";
    }

    static constexpr const char* kSingleBitmaps[] = {
        "smoke01",  "smoke02",  "bl2x2",   "xhair1", "xhair2", "pointer",  "redarrow", "redicon",  "yelicon",
        "bluicon",  "greicon",  "hrticon", "digits", "score0", "fini0000", "fini0001", "scoretxt", "dollar",
        "beginner", "advanced", "flash",   "grid2",  "pop_lc", "pop_go",   "TitleTxt", "TitleScr"};
};

TEST_F(Resources, EveryModelIsLoadedWithItsPolygonsAndTheBatFliesOnTheRobotsParts) {
    LoadModels();
    const INT32 head = ModelHandles[modelNumber("head03")];
    EXPECT_GE(head, 0);
    EXPECT_EQ(PolygonsOf(head), 149);
    EXPECT_EQ(PolygonsOf(ModelIdentifier("target05")), 489);
    EXPECT_EQ(ModelHandles[modelNumber("batbod")], ModelHandles[modelNumber("robod")]);
    EXPECT_EQ(ModelHandles[modelNumber("batla")], ModelHandles[modelNumber("lthrust")]);
    EXPECT_NE(ModelHandles[modelNumber("batrw")], ModelHandles[modelNumber("robod")]);
    EXPECT_EQ(PolygonsOf(PIX_ID_WORLD_BLIT), 1);
    EXPECT_EQ(ModelIdentifier("screen bitmap"), PIX_ID_SCREEN_BLIT);
}

TEST_F(Resources, AModelOrBitmapThatWillNotLoadEndsTheProgramNamingItsFile) {
    pc::removeFile("c:\\models\\ZTUNDOOR.bin");
    EXPECT_THAT(exitOf(LoadModels), HasSubstr("***** Error loading model : models\\ZTUNDOOR.bin *****"));
    pc::removeFile("c:\\bitmaps\\SH07.16b");
    EXPECT_THAT(exitOf(DefineBitmaps), HasSubstr("***** Error loading bitmap bitmaps\\SH07.16b *****"));
}

TEST_F(Resources, TheDisplaysRecordsArePlacedOnTheScreen) {
    DefineBitmaps();
    // The clock reads minutes, colon, tens and seconds: the colon, which the fourth record keeps, goes second.
    const auto placeOf = [](int k) { return Hud.timers[k].dstx; };
    EXPECT_EQ((std::array{placeOf(0), placeOf(3), placeOf(1), placeOf(2)}), (std::array<INT16, 4>{215, 236, 257, 278}));
    EXPECT_EQ(Hud.timers[3].srcx, 190);
    EXPECT_EQ(Hud.targetIcons[2][4].dstx, 124 - 16 * 4);
    EXPECT_EQ(Hud.hearts[2].dstx, 250 - 24 * 2);
    EXPECT_EQ(Hud.compasses[1].dstx, (351 - 64) / 2 + 10);
    EXPECT_EQ(Hud.endScoreBackground.dstx, (351 - 370) / 2);
    EXPECT_EQ(Hud.endGame.dsty, (247 - 250) / 2);
    EXPECT_FLOAT_EQ(Hud.hostFrames[19].dstoffy, 3000);
    EXPECT_EQ(Hud.winDollar.maskcolor.red, 192);
    EXPECT_EQ(PopUpTable[1].srcdx, 268);
    EXPECT_EQ(PopUpTable[4].srcdy, 15);
    EXPECT_EQ(PopUpTable[2].bitmap, Hud.turboIcon.bitmap);
    EXPECT_NE(Hud.explosions[0].bitmap, Hud.largeExplosions[0].bitmap);
}

}  // namespace
}  // namespace plh
