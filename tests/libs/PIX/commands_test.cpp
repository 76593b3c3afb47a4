// What goes down the broadcast FIFO, word for word.
#include "pix_fixture.h"

using namespace test;

namespace {

// Builds the expected words: an int is one word, a Long or a float two.
struct Long {
    UINT32 value;
};
using Words = PortRecorder::Values;

Words wordsOf(int word) { return {word}; }
Words wordsOf(Long l) { return {int(l.value >> 16), int(l.value & 0xFFFF)}; }
Words wordsOf(double real) { return wordsOf(Long{std::bit_cast<UINT32>(float(real))}); }
Words wordsOf(const Words& run) { return run; }

Words words(const auto&... items) {
    Words all;
    for (const Words& run : {wordsOf(items)...}) all.insert(all.end(), run.begin(), run.end());
    return all;
}

constexpr Long kFirstObject{0x161200};
constexpr QRCMAT kMatrix{{{1, 2, 3, 0}, {4, 5, 6, 0}, {7, 8, 9, 0}, {10, 11, 12, 1}}};

class Commands : public PixTest {
protected:
    Commands() {
        start();
        recordCommands();
        PIX_SelectChannels(2);
    }

    Words sent() {
        PIX_UpdateWithoutRender();
        return recorder.take();
    }

    Words sentFor(PIXMODEL model, UINT32 update) {
        model.update = update;
        PIX_SetModel(511, &model);
        EXPECT_EQ(model.update, 0u);
        return sent();
    }

    PIXBITMAP bitmap(UINT16 mode) {
        return {.mode = mode,
                .bitmap = loadBitmap(targaFile(1, 1, 16, "ab")),
                .texture = -1,
                .srcx = 1,
                .srcy = 2,
                .srcdx = 32,
                .srcdy = 16,
                .dstx = -3,
                .dsty = 4,
                .dstdx = 32,
                .dstdy = 16,
                .dstoffx = 5,
                .dstoffy = 6,
                .maskcolor = {1, 2, 3, 9},
                .transparency = 200,
                .startcolor = {4, 5, 6, 9},
                .endcolor = {7, 8, 9, 9},
                .paletteNumber = 31};
    }

    const Words source = words(kFirstObject, 1, 2, 32, 16, 0xFFFD, 4);
};

TEST_F(Commands, OnlyChangesAreSentAndOnlyOnce) {
    PIXLIGHT light{.ambInt = 9, .dirInt = 2, .dirVec = {3, 4, 5}, .update = 3};
    PIX_SetLightSource(0x18, &light);
    light = {.ambInt = 1, .update = 1};
    PIX_SetLightSource(0x8, &light);
    PIX_RenderSwap();
    PIX_RenderSwap();
    EXPECT_EQ(recorder.take(), words(7, 3, 1., 2., 3., 4., 5., 18, 18));
}

TEST_F(Commands, WindowsAndTheirSwitches) {
    PIXWINDOW window{0, 350, 1, 246, 175, 123, 90, 0, 1, 2, 3, 0x10005, 0, PIX_UPDATE_ALL};
    PIX_SetWindow(0x18000, &window);
    PIX_SwitchWindow(2, 0x7, 1);
    PIX_SwitchWindow(2, 0x2, 0);
    PIX_SwitchWindow(0x80000000, 0x4, 2);
    EXPECT_EQ(sent(),
              words(5, 15, 0, 350, 1, 246, 175, 123, 175.5, 1., 2., 3., 5, 9, Long{2}, 5, 9, Long{1u << 31}, 0));
}

TEST_F(Commands, ViewsGoRowByRow) {
    const auto set = [](UINT32 update) {
        PIXVIEW view{.mat = kMatrix, .modelList = {~0u}, .update = update};
        PIX_SetView(2, &view);
    };
    const Words rows = words(1., 2., 3., 4., 5., 6., 7., 8., 9.), eye = words(10., 11., 12.);
    const Words list = words(Long{0}, Long{0x20}, Words(28));
    set(1);
    EXPECT_EQ(sent(), words(2, 1, rows));
    set(1);
    set(2);
    EXPECT_EQ(sent(), words(1, 1, rows, eye));
    set(2);
    PIX_AddModelToView(37, 2);
    PIX_AddModelToView(38, 2);
    PIX_RemoveModelFromView(38, 2);
    EXPECT_EQ(sent(), words(3, 1, eye, 4, 1, list));
    set(PIX_UPDATE_ALL);
    EXPECT_EQ(sent(), words(0, 1, rows, eye, list));
}

TEST_F(Commands, ModelsGoColumnByColumn) {
    const INT32 id = loadModel(modelFile({modelPart()})) | PIX_ID_BACKDROP;
    const PIXMODEL model{id, kMatrix, {2, 3, 4}, 5, -6, 7, 8, {{1, 2, 3, 4}}};
    const Words columns = words(1., 4., 7., 2., 5., 8., 3., 6., 9.), position = words(10., 11., 12.);
    const Words scale = words(2., 3., 4.), other = words(Long{-6u}, Long{7}, Long{5}, Long{8});
    const Words pens = words(Long{0x04030201}, Words(30));
    const Long boardId{0x80161200};
    EXPECT_EQ(sentFor(model, 0x7F), words(10, 511, boardId, columns, position, scale, other, pens));
    EXPECT_EQ(sentFor(model, 0x06), words(12, 511, columns, position));
    EXPECT_EQ(sentFor(model, 0x05), words(14, 511, position, 11, 511, boardId));
    EXPECT_EQ(sentFor(model, 0x3A), words(13, 511, columns, 38, 511, scale, 15, 511, pens, 16, 511, other));
    EXPECT_EQ(sentFor(model, 0x40), words(42, 511, boardId));
    EXPECT_EQ(pc.takeOutput(), "ERROR : Cannot update a standard model data structure ...\n");

    PIX_ModifyModelPriority(3, -1);
    PIX_ModifyModelID(3, 0);
    EXPECT_EQ(recorder.take(), words(41, Long{2}, 3, Long{~0u}, 55, Long{2}, 3, kFirstObject));
}

TEST_F(Commands, AFailedLoadUsedAsAHandleNamesNothing) {
    loadBitmap(targaFile(1, 1, 16, "ab"));
    EXPECT_EQ(sentFor({.id = -1000}, 1), words(11, 511, Long{~0u}));
    EXPECT_EQ(sentFor({.id = 0}, 1), words(11, 511, Long{0})) << "a bitmap is no model";
    EXPECT_EQ(sentFor({.id = 77}, 1), words(11, 511, Long{0}));
    EXPECT_EQ(sentFor({.id = 0x10000000}, 0x7F), words(10, 511, Long{0x10000000}, Words(15)));
}

TEST_F(Commands, ASlotBeyondItsTableIsRefused) {
    PIXMODEL model{.update = 1};
    PIXTEXTURE texture{.update = 1};
    PIXMATERIAL material{.update = 1};
    EXPECT_THAT((std::array{PIX_SetModel(512, &model), PIX_AddModelToView(512, 1), PIX_ModifyModelPriority(512, 0),
                            PIX_ModifyModelID(512, 0), PIX_SetTexture(256, &texture), PIX_GetTexture(256, &texture),
                            PIX_SetMaterial(32, &material), PIX_SetGlobalPen(512, &material.color)}),
                testing::Each(-1999));
    EXPECT_EQ(sent(), Words{});
}

TEST_F(Commands, BlitsCarryWhatTheirModeCallsFor) {
    PIXBITMAP blit = bitmap(0x3B0C);
    const Words colours = words(Long{0x030201}, Long{0x060504}, Long{31}, Long{0x07060504}, 0x0908, 200);
    const Words both = words(Long{0x030201}, 200);
    PIX_DrawBitmap(&blit);
    EXPECT_EQ(recorder.take(), words(33, Long{2}, 0x3B0C, colours, both, source));

    PIXMODEL model{.id = 0x10000000, .mat = kMatrix, .priority = 7, .data = &blit};
    EXPECT_EQ(sentFor(model, 0x7F),
              words(10, 511, Long{0x10000000}, Long{7}, 0x3B0C, colours, both, Long{0}, source, 32., 16.));

    blit.mode = 0x320;
    blit.dstdx = 64.9f;
    PIX_DrawBitmap(&blit);
    EXPECT_EQ(recorder.take(), words(33, Long{2}, 0x330, both, source, 64, 16));

    model.id = 0x20000000;
    model.update = 0x41;
    PIX_SetModel(511, &model);
    blit = {};  // the slot has its own copy
    EXPECT_EQ(sent(), words(11, 511, Long{0x20000000}, 42, 511, Long{0x20000000}, 10., 11., 12., Long{7}, 0x330, source,
                            64.9, 16., 5., 6.));
}

TEST_F(Commands, TexturesPensAndMaterials) {
    PIXTEXTURE texture{0x120000, PIX_AllocTexture(1, 1, 0), {1, 2, 3}, {4, 5}, 6, 0, {1, 2, 3, 4}, 0x80, 0, 0x7F};
    PIX_SetTexture(255, &texture);
    texture = {.type = 0x30000, .update = 1};
    PIX_SetTexture(9, &texture);
    PIXMATERIAL material{1, 128, 0, {1, 2, 3, 4}, 230, 0xF};
    PIX_SetMaterial(31, &material);
    for (const UINT32 pen : {511, 32, 31}) PIX_SetGlobalPen(pen, &material.color);

    const Long colour{0x04030201};
    EXPECT_EQ(sent(), words(8, 255, Long{0x120000}, kFirstObject, Long{0x030201}, Long{0x80030201}, 1., 2., 3., 4., 5.,
                            6., 6, 31, 2, colour, colour, 6, 511, 1, colour, 43, 31, Long{1}, 128, colour, Long{230}));
    EXPECT_EQ(pc.takeOutput(), "PIX ERROR : Unknown texture type 0x00030000 structure 9\n");

    PIX_GenerateNoiseTexture(0x101, 0, 128, 64);
    EXPECT_THAT(recorder.take(), testing::ElementsAre(57, 1, 0x16, 0x1200, 128, 64, testing::_, testing::_));
}

TEST_F(Commands, TextIsPackedAndCut) {
    const PIXFONT font{0x4C, -1000, {1, 0, 0}, 99, {2, 0, 0}, {3, 0, 0}};
    PIX_Printf(&font, 10, 20, "a%cc", 0xE9);
    EXPECT_EQ(recorder.take(), words(34, Long{2}, Long{0}, 0x4C, Long{1}, 99, Long{2}, 10, 20, 3, 0xE961, 0x0063));

    const PIXFONT plain{};
    PIX_Printf(&plain, 0, 0, "%s", std::string(300, 'A'));
    EXPECT_EQ(recorder.take(), words(34, Long{2}, Long{0}, 0, 0, 0, 255, Words(127, 0x4141), 0x41));
}

// A parameter too many or too few would put the kernel out of step, and the last pixel would not be set.
TEST_F(Commands, TheKernelsStayInStepThroughEveryImmediateCommand) {
    start();
    const PIXCOL colour{0xC0, 0x50, 0xA0}, sixteen[16]{};
    const PIX4COLPALETTES palettes{};
    const INT16 corners[][2] = {{0, 0}, {9, 9}, {-5, 3}};
    PIXBITMAP blit = bitmap(0x3A1C);  // said to be scaled, though its sizes are equal
    PIX_DrawBitmap(&blit);
    PIX_SetLinePattern(0xF0F0F0F0);
    PIX_SetPenColor(&colour);
    PIX_DrawPoint(1, 1);
    PIX_DrawLine(0, 0, 9, 9);
    PIX_DrawCircle(5, 5, 5);
    PIX_DrawRectangle(0, 0, 9, 9);
    PIX_DrawPolyLine(3, corners);
    PIX_FillRectangle(0, 0, 9, 9);
    PIX_FillCircle(5, 5, 5);
    PIX_FillTrapezoid(0, 9, 0, 0, 0, 9);
    PIX_FillTranslucentRectangle(0, 0, 9, 9, &colour);
    PIX_SetClippingWindow(0, 0, 200, 200);
    PIX_DownloadColourPalettes(0x80000001, &palettes);
    PIX_Download16ColourPalette(sixteen);
    PIX_SetTwinkleFrame(200);
    PIX_SetDepthCue(100);
    PIX_DisableDepthCue();
    PIX_SetTextureClipAngle(1);
    PIX_SetBufferClearMode(1, nullptr);
    PIX_SetDrawBufferOffset(3, 0, 0);
    PIX_CopyArea(0, 0, 9, 9, 20, 20, 1);
    PIX_SwapBuffers();
    PIX_SwapClearBuffers();
    PIX_Render();
    EXPECT_EQ(PIX_RenderToTexture(8, 8, 0), 0);
    EXPECT_EQ(PIX_RenderToBitmap(1, 1, 0), 0);
    PIX_SetDrawBuffer(0);
    PIX_SetDisplayBuffer(0);
    PIX_SetPixel(101, 100, &colour);

    PIXCOL read{};
    EXPECT_EQ(PIX_ReadPixel(101, 100, &read), 0);
    EXPECT_EQ(std::tuple(read.red, read.green, read.blue), std::tuple(0xC0, 0x50, 0xA0));
    EXPECT_EQ(PIX_GetProcessorStatus(), 0);
    EXPECT_EQ(PIX_GetChannelStatus(3), 0u);
}

TEST_F(Commands, TheScreenIsReadBackAsATargaFile) {
    start();
    const PIXCOL colour{0xC1, 0x52, 0xA3};
    PIX_SetDrawBuffer(0);
    PIX_SetDisplayBuffer(0);
    PIX_SetPixel(101, 201, &colour);
    UINT32 size = 0;
    const std::unique_ptr<UINT8[]> file(PIX_AllocBitmap(&size, 2, 2));
    const auto expected = [](const char* lastPixel) {
        return targaFile(2, 2, 24, std::string(9, '\0') + lastPixel).replace(17, 1, "\x20");
    };
    PIX_GetBitmap(file.get(), 100, 200, 2, 2, 2);
    EXPECT_EQ(std::string(&file[0], &file[size]), expected("\xA3\x52\xC1"));
    PIX_SetPixelSize(2, PIX_16);
    PIX_GetBitmap(file.get(), 100, 200, 2, 2, 2);
    EXPECT_EQ(std::string(&file[0], &file[size]), expected("\xA0\x50\xC0"));
}

}  // namespace
