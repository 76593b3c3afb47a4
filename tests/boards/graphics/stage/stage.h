// The graphics library running on the graphics cards, with a scene ready to be filled: the eye is at the origin,
// looking along +y through a window of 200 x 200 pixels, so at a depth of 100 a unit is a pixel. The gamma is 1.
#pragma once

#include <string>

#include "boards/graphics/graphics_boards.h"
#include "pix.h"
#include "tests/support/graphics_files/graphics_files.h"
#include "tests/support/test_pc.h"

namespace test {

constexpr std::uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF, kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

constexpr std::string_view kTwoChannels =
    "VIDEO1 0x240 WIDEPAL_DUAL_32\n"
    "CHANNEL1\nVIDEO1 BUSA\nPROC 0x200\n"
    "CHANNEL2\nVIDEO1 BUSB\nPROC 0x210\n";

constexpr PIXCOL colourOf(std::uint32_t colour, std::uint8_t flags = 0) {
    return {pc::redOf(colour), pc::greenOf(colour), pc::blueOf(colour), flags};
}

class Stage {
public:
    // `cards` is the part of the [PIX] section that declares them.
    explicit Stage(std::string_view cards = kTwoChannels, int fieldsPerFrame = 1);
    ~Stage();

    // Puts the bytes in a file, and returns its name.
    const char* file(const pc::Bytes& bytes);

    // Each of these fills the next model slot, and returns its number.
    UINT32 show(const PIXMODEL& model);
    UINT32 show(const Face& face, INT32 priority = 0) { return show(model({{{face}}}, priority)); }
    UINT32 showBlit(PIXBITMAP bitmap, INT32 priority = 0);
    UINT32 showBlitAt(QRCVEC position, PIXBITMAP bitmap, INT32 priority = 0);

    // Loaded and ready to show.
    PIXMODEL model(const std::vector<Part>& parts, INT32 priority = 0);
    PIXBITMAP bitmap(const pc::Image& image, INT16 x = 0, INT16 y = 0);

    // The image's top left corner is at the origin. Returns the texture's handle.
    INT32 setTexture(UINT32 slot, UINT32 type, const pc::Bytes& texture, float texelsPerUnit);

    void setWindow();  // after changing `window`
    void frame();
    const pc::Image& picture(int output = 0) { return boards.picture(output); }
    std::uint32_t at(int x, int y, int output = 0) { return picture(output).at(x, y); }
    int count(std::uint32_t colour) { return std::ranges::count(picture().pixels, colour); }

    Pc pc;
    boards::GraphicsBoards boards;
    PIXWINDOW window{0, 199, 0, 199, 100, 100, 90, 0, 1, 100000, 0, PIX_VIEW1};

private:
    UINT32 nextSlot_ = 0;
    int files_ = 0;
    std::string fileName_;
};

}  // namespace test
