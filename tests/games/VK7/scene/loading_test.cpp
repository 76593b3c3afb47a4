#include "../core/exit_reason.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/scene/arena_load.h"
#include "games/VK7/scene/bitmaps.h"
#include "games/VK7/scene/graphics.h"
#include "games/VK7/scene/scenery.h"
#include "pc/file.h"
#include "pix.h"
#include "stage.h"
#include "tests/support/fresh_process.h"

namespace vk7 {
namespace {

using testing::HasSubstr;
using Loading = Stage;

std::string times(int count, const std::string& line) { return count == 0 ? "" : line + times(count - 1, line); }

int syncOfChannelOne() {
    PIXCONFIG config{};
    PIX_GetConfig(&config);
    return config.channel[0].videoCard->videoMode & 0xFF;
}

TEST_F(Loading, AnyPalModeBecomesWidePal) {
    startGraphics("NONPAL_DUAL_32");
    EXPECT_THAT(pc.takeOutput(), HasSubstr("2 video channels active, 1 and 2 used\nPAL Video \n"));
    EXPECT_EQ(syncOfChannelOne(), 0x21);
    EXPECT_EQ(PIX_GetPixelSize(PIX_CHANNEL2), PIX_16);
    EXPECT_EQ(channelMask, 3U);
}

// The graphics library keeps the channels of each configuration that it has read, so the one that declares a
// single channel is read in a process of its own.
TEST_F(Loading, OneNtscChannelIsEnough) {
    test::inFreshProcess([&] {
        startGraphics("WIDENTSC_DUAL_16", 1);
        EXPECT_THAT(pc.takeOutput(), HasSubstr("One video channel active\nNTSC Video \n"));
        EXPECT_EQ(syncOfChannelOne(), 0x24);
        EXPECT_TRUE(videoIsNTSC);
        EXPECT_EQ(channelMask, 1U);
        EXPECT_EQ(middleOf(0), kNothing);
    });
}

TEST_F(Loading, AMissingFileIsFatalAndNamed) {
    pc::removeFile("models\\objects\\splat.bin");
    EXPECT_THAT(exitReasonOf([&] { startGraphics(); }),
                testing::MatchesRegex("Error \\(-1000\\) in loading model '.*splat.bin'"));
    EXPECT_THAT(exitReasonOf(GFX_load_bitmaps), testing::MatchesRegex("Error .* in loading bitmap '.*picky2.vst'"));

    pc.write("c:\\runfiles\\textures.vk7", "TEXTURE 1 rock.tex 1 1 1 1 0 0 0 XZ\n");
    EXPECT_THAT(exitReasonOf(ARENA_load_textures), testing::MatchesRegex("Error loading texture .*rock.tex"));
}

TEST_F(Loading, TexturesFillTheirSlotsAndBillboardsAreOptional) {
    startGraphics();
    const std::string texture = std::string(15, '\0') + "\4abcd";
    pc.write("c:\\rock.tex", texture);
    pc.write("c:\\bill2.tex", texture);
    pc.write("c:\\runfiles\\textures.vk7", "T 18 rock.tex 64 32 128 128 1 2 3 XZM\nT 2 rock.tex 1 1 1 1 0 0 0 XY\n");
    ARENA_load_textures();

    PIXTEXTURE masked{}, plain{};
    PIX_GetTexture(17, &masked);
    PIX_GetTexture(1, &plain);
    EXPECT_EQ(masked.map, plain.map);
    EXPECT_EQ(std::tuple(masked.type, masked.scale[1], masked.pos[2]), std::tuple(0x140000U, 0.25f, 3.0f));
    EXPECT_EQ(std::tuple(masked.maskcolor.red, plain.maskcolor.red), std::tuple(240, 0));
    EXPECT_THAT(billboardTexture, testing::ElementsAre(0, 253, 0, 0));
}

TEST_F(Loading, TheSpectatorNeedsThePortraitsAndNotTheMenu) {
    startGraphics();
    edition.spectator = true;
    loadBitmaps();
    EXPECT_EQ(blits[Bitmap::Menu].srcdx, 0);
    EXPECT_EQ(blits[Bitmap::Versus].srcdx, 48);
    EXPECT_EQ(std::tuple(charBlits[22].srcdx, charBlits[28].srcdx, charBlits[30].srcdx), std::tuple(23, 32, 3));
    EXPECT_EQ(std::tuple(scoreBoardBlits[0].srcdy, scoreBoardBlits[14].srcdy), std::tuple(0, 388));
}

TEST_F(Loading, EachCopyOfTheArenaSortsItsObjectsIntoZones) {
    startGraphics();
    loadArena(
        "30000 500 4000 90 23 1 2 3\n"
        "30500 10000 3771 0 31 1 1 1\n0 30500 3771 0 31 1 1 1\n"
        "0 0 9000 0 12 1 1 1\n900 0 500 0 40 1 1 700\n0 0 0 0 50 1 1 1\n0 0 0 0 51 1 1 1\n"
        "0 31000 5500 0 56 1 1 1\n");

    EXPECT_THAT(zoneCount[1], testing::ElementsAre(5, 1, 1, 1, 1, 3, 3, 1, 1));
    EXPECT_EQ(arenaObjects[0][0][0].modelNumber, 84);
    EXPECT_EQ(arenaObjects[1][0][0].modelNumber, 227);
    EXPECT_EQ(billboardModelNumbers[1][0], 227 + 17);

    EXPECT_EQ(arenaObjects[1][Zone::East][1].typeValue, 7);
    EXPECT_THAT(zoneBoxes[1][Zone::East][1].halfSize, isAt(-400, 100, 900));
    EXPECT_THAT(zoneBoxes[1][Zone::Centre][type40Slots[0]].halfSize, isAt(2000, 2000, 700));
    EXPECT_THAT(zoneBoxes[1][Zone::Centre][type40Slots[0]].centre, isAt(0, 0, 500));

    EXPECT_EQ(games::numberOf(arenaObjects[1][Zone::North][1].kind), 51);
    EXPECT_EQ(arenaObjects[1][Zone::North][0].model.pen[1].blue, 228);
    EXPECT_FALSE(arenaObjects[0][Zone::North][type56SlotByZone[Zone::North]].active);
    EXPECT_EQ(std::tuple(type50Slots[0], type50Slots[1], type12Height), std::tuple(3, 4, 9000.0f));
    EXPECT_THAT(creatureValues.hitBox, isAt(1, 2, 3));
}

TEST_F(Loading, AnOverfullArenaIsReportedAndAStrayObjectIsFatal) {
    startGraphics();
    loadArena("0 0 0 0 0 1 1 1\n" + times(60, "0 0 0 0 19 1 1 1\n"));
    EXPECT_THAT(pc.takeOutput(), HasSubstr("TOO MANY PLATFORMS FOR ZONE ARRAY\nZONE 0 HAS TOO MANY OBJECTS\n"));
    EXPECT_EQ(std::tuple(platformCount[0], zoneCount[0][0], zoneCount[0][8]), std::tuple(9, 60, 2));

    EXPECT_EQ(exitReasonOf([&] { loadArena("20000 20000 0 0 19 1 1 1\n"); }),
              "Object of type 19 at 20000 20000 0 is over no platform");
}

// The centrepiece keeps its turn until a game colours the arena anew, so this test turns it in a process of its own.
TEST_F(Loading, TheCentrepieceTurnsAndItsBoardsGrow) {
    test::inFreshProcess([&] {
        startGraphics();
        loadBitmaps();
        loadArena("0 0 0 0 18 1 1 1\n" + times(4, "0 0 400 0 40 1 1 1\n0 0 0 0 41 1 1 1\n"));

        SCORE_BOARD_set(1, Character::Stealth, 2);
        frameTime = 1.25f;  // a quarter of a turn
        ARENA_spin_objects(1);
        EXPECT_THAT(scoreBoard(1, Character::Stealth).position(), isAt(0, -1550, 1023 + 324));
        EXPECT_THAT(arenaObjects[1][0][type40Slots[0]].position(), isAt(-1300, 0, 400));
        EXPECT_THAT(scoreBoard(0, Character::Stealth).position(), isAt(0, 0, 1023));

        look(2, {0, -6000, 1347}, {0, 0, 1347});
        ARENA_show_score_boards(1);
        EXPECT_EQ(middleOf(1), kNothing);
        players[3].character = Character::Stealth;
        ARENA_show_score_boards(1);
        EXPECT_EQ(middleOf(1), kBluePixel);
    });
}

}  // namespace
}  // namespace vk7
