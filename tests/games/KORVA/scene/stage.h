// The graphics boards of one pod, with the game's windows set up on them, a small set of pictures to load and the
// text screen to read back. Each test starts with the game's tables as the program has them before it loads.
#pragma once

#include <gmock/gmock.h>

#include <string>

#include "../core/fresh_game.h"
#include "boards/graphics/graphics_boards.h"
#include "pc/runtime.h"
#include "tests/support/test_pc.h"

namespace korva {

inline constexpr std::uint32_t kNothing = 0, kRed = 0xFF0000, kGreen = 0x00FF00, kYellow = 0xFFFF00, kWhite = 0xFFFFFF;

class Stage : public FreshGame {
protected:
    Stage();
    ~Stage() override;

    void startGraphics(int games = 1);

    // A one-bit picture, every pixel set, of this size.
    void writeSolidBitmap(const std::string& path, int width, int height);
    // bitmaps.dbs with the letters A to Z and the digits, each 16 x 20, and the panel.
    void loadLetters();

    void render(int passes = 4);
    std::uint32_t pixel(int channel, int x, int y);  // after a render, with each component taken as on or off

    static std::string textAt(int column, int row, int count);
    static std::uint8_t attributeAt(int column, int row);

    // Runs the action, and gives the reason with which it ended the program.
    static std::string exitReasonOf(const auto& action) {
        static std::string reason;
        shutDownWith([](std::string_view text, bool) { reason = text; });
        try {
            action();
        } catch (const pc::ProgramExit& exit) {
            return exit.status == 0 ? "orderly: " + reason : reason;
        }
        return "did not exit";
    }

    test::Pc pc;
    boards::GraphicsBoards boards{pc};

private:
    static void shutDownWith(void (*hook)(std::string_view, bool));
};

}  // namespace korva
