#include "stage.h"

#include <cmath>
#include <numbers>

#include "games/PLH/core/games.h"
#include "games/PLH/world/matrices.h"
#include "pc/timing.h"
#include "pix.h"
#include "tests/support/graphics_files/graphics_files.h"

namespace plh {

Stage::Stage() {
    pc.install("system");
    pc.write("c:\\config.qrc",
             "[PIX]\nBROADCASTFIFO 0x230\nPROCMEM 0xE0000\nVIDEO1 0x240 WIDEPAL_DUAL_16\n"
             "CHANNEL1\nVIDEO1 BUSA\nPROC 0x200\nCHANNEL2\nVIDEO1 BUSB\nPROC 0x210\n");
    EXPECT_EQ(PIX_Open(PIX_VERSION), 0);
    PIX_SetPath("c:\\system");
    EXPECT_EQ(PIX_InitChannel(1, PIX_CONFIGURED_MODE, PIX_KERNEL_FILES), 0);
    EXPECT_EQ(PIX_InitChannel(2, PIX_CONFIGURED_MODE, PIX_KERNEL_FILES), 0);

    const test::Face face{
        test::panel(-1000, 1000, -1000, 1000, 0), {kRedPixel}, test::Kind::Colour, 0, test::kTwoSided | test::kUnlit};
    pc.write("c:\\red.bin", test::modelFile({test::Part{{face}}}));
    redSquare = PIX_LoadModel("red.bin");

    OpenGame(0);
    CurGame = GetGame(0);
    game().Attract = 0;
    game().Console = {0, 1, kNoConsole, kNoConsole};
    game().SeatFlags = {SeatInGame, SeatInGame, 0, 0};
    game().VIEWCLIP.fill(20000);
    table() = ModelTable{};
    CurWorld() = World{};
    ViewsOf(game()) = SceneViews{};
    ViewCounter = ViewPolys = {};
    for (int seat = 0; seat < 2; ++seat) {
        SetupWindow(seat);
        SetupSeatView(seat);
    }
}

Stage::~Stage() { PIX_Close(); }

int Stage::placeWanted(FLOAT32 x, FLOAT32 y, INT32 identifier) {
    const int model = AllocModel(identifier, "test");
    ModelAt(model).model.mat.setRow(QRCMAT::Position, {x, y, 0});
    ShowModel(model, 0);
    return model;
}

void Stage::lookFrom(FLOAT32 x, FLOAT32 y, FLOAT32 headingDegrees) {
    QRCMAT& view = SeatOf(0).SeatView.mat;
    MAT_Identity(&view);
    MatRotateZ(view, headingDegrees * std::numbers::pi_v<FLOAT32> / 180);
    view.setRow(QRCMAT::Position, {x, y, 0});
    SeatOf(0).SeatView.update = PIX_VIEW_MATRIX;
    PIX_SetView(1, &SeatOf(0).SeatView);
}

std::uint32_t Stage::middleOfUnit0() {
    constexpr int kPasses = 4, kMillisecondsApart = 50;
    for (int pass = 0; pass < kPasses; ++pass) {
        PIX_RenderSwap();
        pc::delay(kMillisecondsApart);
    }
    const PIXWINDOW& window = SeatOf(0).SeatWindow;
    const std::uint32_t shown = boards.picture(0).at(window.centerX, window.centerY);
    return pc::redOf(shown) > 127 ? kRedPixel : kNothing;
}

}  // namespace plh
