// The graphics set-up and the render of a pass: windows, video standard, the first words, the queue of priorities
// and the moving light.
#include "games/KORVA/scene/graphics.h"

#include <cmath>

#include "games/KORVA/core/game.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/resources.h"
#include "pix.h"
#include "stage.h"
#include "tests/support/fresh_process.h"

namespace korva {
namespace {

using Graphics = Stage;

bool anyLit(const pc::Image& picture, int left, int top, int width, int height) {
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x)
            if (picture.at(x, y) != 0) return true;
    return false;
}

TEST_F(Graphics, TheWindowsFillTheFirstChannelAndTheHeadsetsSayThatTheGameIsLoading) {
    startGraphics(2);
    INT32 width = 0, height = 0;
    PIX_GetResolution(PIX_CHANNEL1, &width, &height);
    EXPECT_EQ(std::tuple(screen_size.x, screen_size.y), std::tuple(width + 1, height + 1));
    EXPECT_EQ(std::tuple(screen_centre.x, screen_centre.y), std::tuple((width + 1) / 2, (height + 1) / 2));
    EXPECT_EQ(std::tuple(window_rec[1].maxX, window_rec[1].views, window_rec[1].fov), std::tuple(width, 2u, 70.0f));
    EXPECT_EQ(std::tuple(window_rec[0].nearClip, window_rec[0].farClip), std::tuple(10.0f, 50000.0f));
    EXPECT_EQ(textAt(5, 34, 9), "PAL Video");

    // "KORVA is now Loading" from 100 left of the centre, "Please Wait" 20 below, in both channels' buffers.
    for (const int channel : {0, 1}) {
        const pc::Image& picture = boards.picture(channel);
        EXPECT_TRUE(anyLit(picture, screen_centre.x - 100, screen_centre.y, 40, 8));
        EXPECT_TRUE(anyLit(picture, screen_centre.x - 40, screen_centre.y + 20, 40, 8));
        EXPECT_FALSE(anyLit(picture, 0, 0, 40, 40));
    }
}

TEST_F(Graphics, AnNtscCardKeepsItsOtherBitsAndIsSaidToBeNtsc) {
    pc.write("c:\\config.qrc",
             "[PIX]\nBROADCASTFIFO 0x230\nPROCMEM 0xE0000\nVIDEO1 0x240 WIDENTSC_DUAL_16\n"
             "CHANNEL1\nVIDEO1 BUSA\nPROC 0x200\n");
    ASSERT_EQ(PIX_Open(PIX_VERSION), 0);
    PIX_SetPath("c:\\system");
    GRAPH_init();
    PIXCONFIG config{};
    PIX_GetConfig(&config);
    EXPECT_EQ(config.channel[0].videoCard->videoMode & ~PIX_SYNC_MASK, PIX_DUAL | PIX_16);
    EXPECT_EQ(config.channel[0].videoCard->videoMode & PIX_SYNC_MASK, PIX_NTSC);
    EXPECT_EQ(textAt(5, 34, 10), "NTSC Video");
}

TEST_F(Graphics, AChannelThatWontStartEndsTheProgramWithoutWaitingForAKey) {
    pc.write("c:\\config.qrc",
             "[PIX]\nBROADCASTFIFO 0x230\nPROCMEM 0xE0000\nVIDEO1 0x240 WIDEPAL_DUAL_16\n"
             "CHANNEL1\nVIDEO1 BUSA\nPROC 0x200\nCHANNEL2\nVIDEO1 BUSB\nPROC 0x210\n");
    boards.processorFaults(1).maskRevision = 0;  // the card at 0x210, too old to run the kernels
    pod_games = 2;
    channel_mask = 3;
    ASSERT_EQ(PIX_Open(PIX_VERSION), 0);
    PIX_SetPath("c:\\system");
    test::inFreshProcess([] { EXPECT_EQ(exitReasonOf(GRAPH_init), "GRAPH: Unable to initialise channel 2"); });
}

TEST_F(Graphics, QueuedPrioritiesReachOnlyTheSecondChannel) {
    startGraphics(2);
    loadLetters();
    GAMEOBJ back, front;
    for (GAMEOBJ* object : {&back, &front}) {
        OBJ_define_bitmap(kScreenBitmap, object, 0, 1);
        object->bitmap->dstx = 30;
        object->bitmap->dsty = 30;
        OBJ_show(object, 0);
        OBJ_show(object, 1);
    }
    back.bitmap->startcolor = {255, 0, 0, 0};
    front.bitmap->startcolor = {0, 255, 0, 0};
    front.model.priority = 1001;
    OBJ_set_model(&back, kSendAll);
    OBJ_set_model(&front, kSendAll);
    EXPECT_EQ(std::tuple(pixel(0, 35, 35), pixel(1, 35, 35)), std::tuple(kGreen, kGreen));

    PRIORITY_queue(back.index, 1002);
    EXPECT_EQ(std::tuple(pixel(0, 35, 35), pixel(1, 35, 35)), std::tuple(kGreen, kRed));
    EXPECT_EQ(priority_count, 0);
}

TEST_F(Graphics, APixelSizeChangeEmptiesEveryView) {
    startGraphics();
    loadLetters();
    GAMEOBJ square;
    OBJ_define_bitmap(kScreenBitmap, &square, 0, 1);
    OBJ_show(&square, 0);
    EXPECT_EQ(pixel(0, 5, 5), kWhite);
    GRAPH_set_pixel_size(512);
    EXPECT_EQ(pixel(0, 5, 5), kNothing);
}

TEST_F(Graphics, TheMovingLightTurnsAtEachWaypointInTurn) {
    startGraphics();
    frame_time = 0.01f;
    const QRCVEC start = light_rec[1].dirVec;
    LIGHT_move();
    const QRCVEC moved = light_rec[1].dirVec - start;
    EXPECT_NEAR(std::sqrt(moved.x * moved.x + moved.y * moved.y + moved.z * moved.z), 0.02f, 1e-5f);

    // Far from the first waypoint at (0.246, -0.665, 0.704), in one long step: it is passed, and the next is sought.
    frame_time = 1.0f;
    LIGHT_move();
    const QRCVEC passed = light_rec[1].dirVec;
    frame_time = 0.01f;
    LIGHT_move();
    const QRCVEC towardsSecond = light_rec[1].dirVec - passed;
    const QRCVEC second{-0.337f, -0.885f, 0.320f};
    const QRCVEC wanted = second - passed;
    EXPECT_GT(towardsSecond.x * wanted.x + towardsSecond.y * wanted.y + towardsSecond.z * wanted.z, 0);
}

}  // namespace
}  // namespace korva
