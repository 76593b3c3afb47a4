// The frame cycle, from the render to what the outputs show.
#include "boards/graphics/memory/frame_store.h"
#include "tests/boards/graphics/looks_like.h"
#include "tests/boards/graphics/stage/stage.h"
#include "tests/support/fresh_process.h"

namespace test {
namespace {

using namespace std::chrono_literals;

class Frames : public testing::Test, public Stage {};

TEST_F(Frames, TheSwapWaitsForTheSynchroniseAndTheClearFollowsIt) {
    show({panel(0, 10, 0, 10, 100), {kRed}});
    PIX_DrawLine(100, 90, 110, 90);
    PIX_RenderSwap();
    PIX_DrawPoint(105, 95);
    EXPECT_EQ(count(kBlack), 351 * 247);
    PIX_SyncRender();
    EXPECT_EQ(count(kRed), 99);
    EXPECT_EQ(count(kWhite), 2);

    frame();
    frame();
    EXPECT_EQ(count(kWhite), 0);
}

TEST_F(Frames, ChoosingABufferCancelsAPendingSwap) {
    show({panel(0, 10, 0, 10, 100), {kRed}});
    PIX_RenderSwap();
    PIX_SetDrawBuffer(1);
    PIX_SyncRender();
    EXPECT_EQ(count(kRed), 0);
    PIX_SwapBuffers();
    EXPECT_EQ(count(kRed), 100);
}

TEST_F(Frames, ClearModes) {
    const PIXCOL blue = colourOf(kBlue);
    PIX_SetBufferClearMode(PIX_CLEAR_COLOUR, &blue);
    PIX_SetBufferClearMode(PIX_CLEAR_COLOUR, nullptr);
    PIX_SwapClearBuffers();
    PIX_SwapBuffers();
    EXPECT_EQ(count(kBlue), 351 * 247);

    PIX_SetBufferClearMode(PIX_CLEAR_OFF, nullptr);
    PIX_DrawPoint(0, 0);
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(at(0, 0), kWhite);

    pc::Image backdrop(384, 288, kGreen);
    backdrop.at(7, 9) = 0x123456;
    ASSERT_EQ(PIX_LoadBackdrop(file(targaFile(backdrop)), PIX_FORMAT_VST, 1), 1);
    PIX_SetBufferClearMode(3, nullptr);
    frame();
    frame();
    EXPECT_THAT(at(7, 9), LooksLike(0x123456));
    EXPECT_EQ(count(kGreen), 351 * 247 - 1);
}

// Where opaque faces are, the clear is laid only around them: beside them, in the gap between them, on the rows that
// they miss and outside the window.
TEST_F(Frames, TheClearFillsWhatNoOpaqueFaceCovers) {
    const PIXCOL blue = colourOf(kBlue);
    PIX_SetBufferClearMode(PIX_CLEAR_COLOUR, &blue);
    show({panel(-20, -10, 0, 10, 100), {kRed}});
    show({panel(10, 20, 0, 10, 100), {kRed}});
    frame();
    frame();
    EXPECT_EQ(count(kRed), 200);
    EXPECT_EQ(count(kBlue), 351 * 247 - 200);
}

TEST(FramePace, SwapsLandOnFieldBoundaries) {
    const struct {
        const char* mode;
        int fields;
        pc::Duration hostWork, expected;
    } cases[] = {{"WIDEPAL_DUAL_16", 1, 3ms, 20ms},
                 {"WIDEPAL_DUAL_16", 1, 25ms, 40ms},
                 {"WIDEPAL_DUAL_16", 2, 3ms, 40ms},
                 {"NTSC_DUAL_16", 1, 3ms, 16'683'333ns}};
    for (const auto& one : cases) {
        Stage stage(
            pc::format("VIDEO1 0x240 %s\nCHANNEL1\nVIDEO1 BUSA\nPROC 0x200\nCHANNEL2\nVIDEO1 BUSB\nPROC 0x210\n",
                       one.mode),
            one.fields);
        stage.frame();
        const pc::Duration start = stage.pc.clock.now();
        PIX_RenderSwap();
        EXPECT_EQ(PIX_GetChannelStatus(PIX_ALL_CHANNELS), 0u);
        stage.pc.clock.spend(one.hostWork);
        PIX_SyncRender();
        EXPECT_EQ(stage.pc.clock.now() - start, one.expected) << one.mode;
    }
}

TEST_F(Frames, CapturesGoIntoTexturesAndBitmaps) {
    PIXTEXTURE texture{
        .type = PIX_TEXTURE_XZ, .map = PIX_AllocTexture(128, 128, 0), .scale = {1, 1}, .update = PIX_UPDATE_ALL};
    PIX_SetTexture(7, &texture);
    const UINT32 blit = showBlit(bitmap({110, 110}));
    PIX_RemoveModelFromView(blit, PIX_ALL_VIEWS);
    const UINT32 subject = show({panel(0, 10, 0, 10, 100), {kRed}});
    PIX_RenderToTexture(128, 128, 7);
    PIX_RenderToBitmap(110, 110, blit);
    PIX_RemoveModelFromView(subject, PIX_ALL_VIEWS);

    const UINT32 screen = show({.corners = panel(-128, 0, 0, 128, 100), .kind = Kind::Texture, .index = 7});
    frame();
    EXPECT_EQ(at(77, 67), kRed);
    EXPECT_EQ(at(105, 95), kBlack);

    PIX_RemoveModelFromView(screen, PIX_ALL_VIEWS);
    PIX_AddModelToView(blit, PIX_VIEW1);
    frame();
    EXPECT_EQ(count(kRed), 100);
}

TEST_F(Frames, PixelSizeGovernsOnlyWhatIsReadBack) {
    show({panel(-100, -97, 99, 100, 100), {0xC65BAD}});
    frame();
    for (const auto& [size, expected] : {std::pair{PIX_32, 0xC65BADu}, {PIX_16, 0xC050A0u}}) {
        PIX_SetPixelSize(PIX_CHANNEL1, size);
        UINT32 bytes = 0;
        const std::unique_ptr<UINT8[]> targa(PIX_AllocBitmap(&bytes, 2, 1));
        PIX_GetBitmap(targa.get(), 2, 0, 2, 1, PIX_CHANNEL1);
        EXPECT_EQ(pc::rgb(targa[20], targa[19], targa[18]), expected);
        EXPECT_EQ(pc::rgb(targa[23], targa[22], targa[21]), kBlack);
        EXPECT_THAT(at(2, 0), LooksLike(0xC65BAD));
    }
}

TEST_F(Frames, EachBusHasItsOwnGammaAndChangesAreCounted) {
    show({panel(0, 10, 0, 10, 100), {0x4000FF}});
    frame();
    const auto first = boards.changes(0), second = boards.changes(1);
    PIX_RenderSwap();
    PIX_SetGammaCorrection(PIX_CHANNEL2, 2);
    EXPECT_EQ(boards.changes(0), first);
    EXPECT_GT(boards.changes(1), second);
    EXPECT_THAT(at(105, 95, 0), LooksLike(0x4000FF));
    EXPECT_EQ(at(105, 95, 1), 0x7F00FFu);
    PIX_SetChannelFade(PIX_CHANNEL2, 0);
    EXPECT_EQ(at(105, 95, 1), kBlack);
}

// What the library has read of a multi-video card outlasts the next reading of a configuration that has none,
// so this card is declared in a process of its own.
TEST(Outputs, MultiVideoCardShowsAFlippedChannel) {
    inFreshProcess([] {
        Stage stage("MULTIVIDEO1 0x250 MULTI_32 c:\\fpga.bit\nCHANNEL1\nYFLIP\nMULTIVIDEO1 BUSA\nPROC 0x200\n");
        stage.show({panel(0, 10, 0, 10, 100), {0x400000}});
        stage.frame();
        EXPECT_EQ(stage.picture().width, 400);
        EXPECT_EQ(stage.at(105, 379 - 95), 0x7F0000u);
        EXPECT_EQ(stage.picture(1).width, 0);
    });
}

TEST(Outputs, TwoCardsGiveThePictureOfOneWhileTheirBandsMove) {
    Stage stage(
        "LOADMANAGEMENT ON\nVIDEO1 0x240 WIDEPAL_DUAL_32\n"
        "CHANNEL1\nVIDEO1 BUSA\nPROC 0x200 1 0 0.7\nPROC 0x208 2 0.7 1\n"
        "CHANNEL2\nVIDEO1 BUSB\nPROC 0x210\n");
    pc::Image grain(16, 16);
    for (std::uint32_t i = 0; std::uint32_t & texel : grain.pixels) texel = ++i * 2654435761u >> 8;
    stage.setTexture(1, PIX_TEXTURE_XZ, textureFile({grain, {8, 8, kRed}}), 0.7f);
    stage.show({{{-90, -10, -95}, {80, 310, -270}, {30, 120, 99}}, {kRed, kWhite, kGreen}, Kind::Texture, 1, kGouraud});
    PIXBITMAP tall = stage.bitmap(grain, 3, 7);
    tall.dstdy = 187.3f;
    stage.showBlit(tall);

    for (int frame = 0; frame < 8; ++frame) {
        PIX_DrawCircle(120, 120, 90);
        stage.frame();
        ASSERT_TRUE(stage.picture(0) == stage.picture(1)) << frame;
    }
    const auto config = std::make_unique<PIXCONFIG>();
    PIX_GetConfig(config.get());
    EXPECT_LT(config->channel[0].procCard[0].bottomRatio, 0.6f);
    EXPECT_LT(stage.count(kBlack), 351 * 247 - 10000);

    for (const INT16 y : {20, 190}) {
        PIX_Render();
        PIXCOL read{};
        PIX_ReadPixel(5, y, &read);
        EXPECT_THAT(pc::rgb(read.red, read.green, read.blue), LooksLike(stage.at(5, y)));
    }
}

// A card lays a clear's rows only when something looks at them, and whatever looks must find them cleared.
TEST(FrameStore, AClearReachesEveryRowThatIsLookedAt) {
    constexpr std::uint32_t kMode = reg::video_mode::MidRes;  // 351 x 287 in buffers of 384 x 288
    constexpr int kOutside = 200, kInside = 50, kColumn = 7;
    boards::graphics::FrameStore store;
    store.configure(kMode, 0, 99, false);
    const auto shown = [&store](int y) {
        pc::Image picture(store.width(), store.height());
        store.scanOut(picture);
        return picture.at(kColumn, y);
    };

    store.fill(kRed);
    store.fill(kGreen);
    EXPECT_EQ(store.bandCanvas().row(kInside)[kColumn], kGreen);
    EXPECT_EQ(store.canvas().row(kOutside)[kColumn], kGreen) << "a capture reads outside the band";

    store.fill(kBlue);
    store.swap();
    store.configure(kMode, 100, 286, false);
    store.display(1);
    EXPECT_EQ(shown(kOutside), kBlue) << "the band has moved";

    store.drawInto(1);
    store.fill(kRed);
    EXPECT_EQ(shown(kOutside), kRed) << "the buffer on show";

    store.drawInto(7);  // the first backdrop slot
    store.fill(kWhite);
    store.drawInto(0);
    store.copyBackdrop(0);
    EXPECT_EQ(store.canvas().row(kOutside)[kColumn], kWhite);
}

}  // namespace
}  // namespace test
