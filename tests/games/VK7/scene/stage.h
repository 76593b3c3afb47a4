// The graphics boards with a small arena on them. Every model is an upright square, so a test can look through
// either window and ask what colour is in the middle.
#pragma once

#include <gmock/gmock.h>

#include "../core/fresh_game.h"
#include "boards/graphics/graphics_boards.h"
#include "games/VK7/core/arena.h"
#include "games/VK7/core/views.h"
#include "tests/support/test_pc.h"

namespace vk7 {

inline constexpr std::uint32_t kNothing = 0, kRedPixel = 0xFF0000, kGreenPixel = 0x00FF00, kBluePixel = 0x0000FF,
                               kWhitePixel = 0xFFFFFF;

MATCHER_P(IsNear, expected, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return length(arg - expected) <= 0.001f * std::max(1.0f, length(expected));
}

inline auto isAt(float x, float y, float z) { return IsNear(QRCVEC{x, y, z}); }

class Stage : public FreshGame {
protected:
    // Of the objects: walls (23) are red, lifts (22) green, blocks (19) blue, and the rest too small to see.
    // Figures are white from near and blue from far; the creature is green.
    static constexpr char kPlatformLines[] =
        "0 0 0 0 0 15000 15000 1\n"
        "16500 0 1500 270 2 3000 1500 1\n0 16500 1500 0 2 3000 1500 1\n"
        "-16500 0 1500 90 2 3000 1500 1\n0 -16500 1500 180 2 3000 1500 1\n"
        "30500 0 3000 270 1 12500 12500 1\n0 30500 3000 0 1 12500 12500 1\n"
        "-30500 0 3000 90 1 12500 12500 1\n0 -30500 3000 180 1 12500 12500 1\n";

    Stage();
    ~Stage() override;

    void startGraphics(const std::string& video = "WIDEPAL_DUAL_16", int channels = 2);
    void loadBitmaps();  // each is solid

    // A zone's own priority is 100 seen from itself, and 50 from any other.
    void loadArena(const std::string& objectLines, const std::string& platformLines = kPlatformLines);

    static void look(int row, QRCVEC eye, QRCVEC target);
    static void placeFigure(PLAYERREC& figure, QRCVEC position);

    static void render();
    std::uint32_t pixel(int window, int x, int y);  // after a render, with each component taken as on or off
    std::uint32_t middleOf(int window) { return pixel(window, screenCentreX, screenCentreY); }

    test::Pc pc;
    boards::GraphicsBoards boards{pc};
};

}  // namespace vk7
