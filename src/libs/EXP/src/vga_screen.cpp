#include "vga_screen.h"

#include <numeric>
#include <string>

#include "exp_screen.h"
#include "pc/graphics.h"
#include "pc/video.h"

namespace vga {
namespace {

struct Colour {
    UINT8 red, green, blue;
};

constexpr Colour pixColour[pc::graphics::kColours] = {
    {0, 0, 0},     {0, 0, 255},     {0, 255, 0},     {0, 255, 255},   {255, 0, 0},   {255, 0, 255},
    {255, 84, 0},  {168, 168, 168}, {132, 132, 132}, {84, 84, 252},   {84, 255, 84}, {84, 255, 255},
    {255, 84, 84}, {255, 84, 255},  {255, 255, 0},   {255, 255, 255},
};
constexpr int kLevelsPerDacStep = 4;

constexpr int kFontColumns = 32;
constexpr int kFontRows = 8;

pc::graphics::Picture fontimage;
pc::VideoMode previousMode;

// The graphics library letters only on black, so its glyphs are drawn once and kept as stencils.
pc::graphics::Picture captureFont() {
    std::string characters(kFontColumns, '\0');
    for (int row = 0; row < kFontRows; ++row) {
        std::iota(characters.begin(), characters.end(), row * kFontColumns);
        pc::graphics::text(0, row * SCR_CharY, characters, EXP_WHITE);
    }
    return pc::graphics::getImage(0, 0, kFontColumns * SCR_CharX - 1, kFontRows * SCR_CharY - 1);
}

const UINT8* glyphLine(UINT8 character, int line) {
    const int top = character / kFontColumns * SCR_CharY;
    const int left = character % kFontColumns * SCR_CharX;
    return &fontimage.pixels[(top + line) * fontimage.width + left];
}

void loadPalette() {
    for (int number = 0; const auto [red, green, blue] : pixColour) {
        pc::graphics::setPalette(number++, red / kLevelsPerDacStep, green / kLevelsPerDacStep,
                                 blue / kLevelsPerDacStep);
    }
}

}  // namespace

bool open() {
    previousMode = pc::bios::videoMode();
    pc::bios::setVideoMode(pc::VideoMode::Graphics640x480);
    if (pc::bios::videoMode() != pc::VideoMode::Graphics640x480) return false;
    fontimage = captureFont();
    pc::graphics::clear();
    loadPalette();
    return true;
}

void close() {
    pc::bios::setVideoMode(previousMode);
    fontimage = {};
}

void print(INT32 x, INT32 y, UINT8 ink, UINT8 paper, std::string_view text) {
    pc::graphics::Picture picture{static_cast<int>(text.size()) * SCR_CharX, SCR_CharY};
    picture.pixels.reserve(picture.width * picture.height);
    for (int line = 0; line < SCR_CharY; ++line) {
        for (const char character : text) {
            const UINT8* stencil = glyphLine(character, line);
            for (int i = 0; i < SCR_CharX; ++i) picture.pixels.push_back(stencil[i] ? ink : paper);
        }
    }
    pc::graphics::putImage(x, y, picture);
}

}  // namespace vga
