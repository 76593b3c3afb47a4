#include "stage.h"

#include "games/VK7/core/timing.h"
#include "games/VK7/scene/arena_load.h"
#include "games/VK7/scene/bitmaps.h"
#include "games/VK7/scene/graphics.h"
#include "games/VK7/scene/render.h"
#include "games/VK7/scene/view.h"
#include "pc/timing.h"
#include "pix.h"
#include "tests/support/graphics_files/graphics_files.h"

namespace vk7 {
namespace {

pc::Bytes squareModel(std::uint32_t colour, float half = 1000) {
    constexpr std::uint8_t kTwoSidedAndUnlit = 6;
    pc::ByteWriter out(std::endian::big);
    const auto longs = [&](std::initializer_list<UINT32> values) {
        for (const UINT32 value : values) out.u32(value);
    };
    const auto floats = [&](std::initializer_list<float> values) {
        for (const float value : values) out.u32(std::bit_cast<UINT32>(value));
    };

    longs({6, 40, 92, 108, 148, 0});
    floats({0, 0, 0, 2 * half});
    longs({4});
    floats({-half, 0, -half, half, 0, -half, half, 0, half, -half, 0, half});
    longs({1});
    floats({0, -1, 0});
    longs({1, kTwoSidedAndUnlit << 16 | 4});
    for (UINT32 corner = 0; corner < 4; ++corner) longs({corner << 16, colour});
    longs({0});
    return test::blockFile("BIN 0300", {out.bytes()});
}

std::string solidBitmap(const BitmapFile& file) {
    const bool packed = file.format != BitmapFormat::FullColour;
    const int depth = !packed ? 32 : file.format == BitmapFormat::OneBit ? 1 : 2;
    // A Targa header knows no depth of 2.
    const pc::Bytes header = test::targaHeader(file.storedWidth(), file.height, depth == 2 ? 4 : depth);
    return std::string(pc::charactersOf(header)) + std::string(file.storedWidth() * file.height * depth / 8, '\xFF');
}

std::string partList(int count, const std::string& file) {
    std::string list;
    for (int part = 0; part < count; ++part)
        list += std::to_string(part) + (part == 0 ? " " + file + "\n" : " dot.bin\n");
    return list + "-1 end\n";
}

}  // namespace

Stage::Stage() {
    // Not one of the game's own: the bitmaps that an earlier test may have loaded.
    blits = {};
    charBlits = {};
    timerDigitBlits = {};
    characterNameBlits = {};
    flourBlits = {};
    scoreBoardBlits = {};

    pc.install("system");
    pc.write("c:\\red.bin", squareModel(kRedPixel));
    pc.write("c:\\green.bin", squareModel(kGreenPixel));
    pc.write("c:\\blue.bin", squareModel(kBluePixel));
    pc.write("c:\\white.bin", squareModel(kWhitePixel));
    const auto dot = squareModel(kNothing, 0);
    pc.write("c:\\dot.bin", dot);
    pc.write("c:\\" + std::string(kBillboardModelFile), dot);
    for (const auto file : kModelFiles) pc.write("c:\\" + std::string(file), dot);
}

Stage::~Stage() { PIX_Close(); }

void Stage::startGraphics(const std::string& video, int channels) {
    pc.write("c:\\config.qrc", "[PIX]\nBROADCASTFIFO 0x230\nPROCMEM 0xE0000\nVIDEO1 0x240 " + video +
                                   "\nCHANNEL1\nVIDEO1 BUSA\nPROC 0x200\n" +
                                   (channels == 2 ? "CHANNEL2\nVIDEO1 BUSB\nPROC 0x210\n" : ""));
    ASSERT_EQ(PIX_Open(PIX_VERSION), 0);
    PIX_SetPath("c:\\system");
    GFX_count_channels();
    GFX_init();
}

void Stage::loadBitmaps() {
    for (const BitmapFile& file : kBitmapFiles) pc.write("c:\\bitmaps\\" + std::string(file.name), solidBitmap(file));
    GFX_load_bitmaps();
}

void Stage::loadArena(const std::string& objectLines, const std::string& platformLines) {
    std::string text = "23 red.bin 7 100 200 300\n22 green.bin 0 1 1 1\n19 blue.bin 0 1 1 1\n";
    for (const int type : {0, 1, 2, 11, 12, 16, 18, 31, 40, 41, 50, 51, 56}) {
        text += std::to_string(type) + " dot.bin 0 1 1 1\n";
    }
    text += "-1 end 0 0 0 0\n3000 450 450 1500\n";
    text += "1\n" + partList(kFigureParts, "white.bin") + "1\n" + partList(kFigureParts, "blue.bin");
    text += "8000 1 2 3 4 5 6\n" + partList(kWyvornParts, "green.bin") + "9\n";
    for (int cell = 0; cell < kZoneCount * kZoneCount; ++cell) text += cell % (kZoneCount + 1) == 0 ? "100 " : "50 ";
    pc.write("c:\\runfiles\\database.vk7", text + "\n0\n" + platformLines + objectLines);
    ARENA_load_database();
}

void Stage::look(int row, QRCVEC eye, QRCVEC target) {
    views[row].setEye(eye);
    views[row].target = target;
    VIEW_look_from(row);
    VIEW_apply(row);
}

void Stage::placeFigure(PLAYERREC& figure, QRCVEC position) {
    figure.pos = position;
    for (PARTOBJ& part : figure.parts()) {
        part.setPosition(position);
        part.send();
    }
}

void Stage::render() {
    constexpr int kPasses = 4, kMillisecondsApart = 50;
    for (int pass = 0; pass < kPasses; ++pass) {
        GFX_render_frame();
        pc::delay(kMillisecondsApart);
    }
}

std::uint32_t Stage::pixel(int window, int x, int y) {
    render();
    const std::uint32_t shown = boards.picture(window).at(x, y);
    const auto level = [](int component) { return component > 127 ? 255 : 0; };
    return pc::rgb(level(pc::redOf(shown)), level(pc::greenOf(shown)), level(pc::blueOf(shown)));
}

}  // namespace vk7
