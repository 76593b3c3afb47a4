// The rider's score and clock: which digit each object shows, and when the minutes and the whole clock are seen.
#include "games/KORVA/scene/play_displays.h"

#include "games/KORVA/core/cart.h"
#include "games/KORVA/core/options.h"
#include "games/KORVA/defs/bitmaps.h"
#include "games/KORVA/scene/resources.h"
#include "stage.h"

namespace korva {
namespace {

struct Displays : Stage {
    Displays() {
        startGraphics(2);
        loadLetters();
        // Each digit's picture is told apart by where it starts in the sheet.
        for (int d = 0; d < kDigits; ++d) bitmap_table[Glyph::Digit0 + d].srcx = INT16(d);
        score_digits = {};
        time_digits = {};
        cartOf(1, 1) = &cart;
        free_time = 0;
    }
    ~Displays() override {
        game_carts = {};
        free_time = 0;
    }

    // The digits that the objects show, '-' for one not defined or hidden.
    template <std::size_t N>
    static std::string shown(const std::array<GAMEOBJ, N>& digits, int seat) {
        std::string text;
        for (const GAMEOBJ& digit : digits)
            text += digit.defined && digit.shown[seat] ? char('0' + digit.bitmap->srcx) : '-';
        return text;
    }
    std::string clock() const {
        std::string text = shown(time_digits[1], 1);
        if (text[1] != '-') text[1] = ':';
        return text;
    }

    CART cart;
};

TEST_F(Displays, TheScoreStartsAtNoughtsAndShowsItsLastFiveDigits) {
    SCORE_show(1);
    EXPECT_EQ(shown(score_digits[1], 1), "00000");
    EXPECT_EQ(score_digits[0][0].defined, 0);
    EXPECT_EQ(score_digits[1][4].bitmap->dstx, screen_centre.x + 40);
    EXPECT_EQ(score_digits[1][4].bitmap->dsty, 10);

    cart.score = 123456;
    SCORE_update(1, 1);
    EXPECT_EQ(shown(score_digits[1], 1), "23456");

    SCORE_free(1);
    EXPECT_EQ(score_digits[1][0].defined, 0);
}

TEST_F(Displays, TheClockShowsMinutesOnlyWhileThereAreAny) {
    frame_time = 0.1f;
    TIME_show(1);
    EXPECT_EQ(time_digits[1][3].bitmap->dsty, screen_size.y - 40);
    struct Case {
        FLOAT32 left;
        const char* clock;
    };
    for (const Case& c : {Case{65.8f, "1:05"}, Case{60.05f, "-:59"}, Case{61.05f, "1:00"}, Case{0.05f, "-:00"}}) {
        cart.time_left = c.left;
        TIME_update(1, 1);
        EXPECT_EQ(clock(), c.clock) << c.left;
    }
    EXPECT_EQ(cart.time_left, 0);
    TIME_update(1, 1);
    EXPECT_EQ(cart.time_left, 0);
}

TEST_F(Displays, TheStoppedClockIsHiddenAndStandsOneSecondLower) {
    frame_time = 0.1f;
    TIME_show(1);
    cart.time_left = 65;
    TIME_update(1, 1);
    cart.time_left = kClockStops;
    TIME_update(1, 1);
    EXPECT_EQ(clock(), "----");
    EXPECT_EQ(cart.time_left, kClockStopped);
    TIME_update(1, 1);
    EXPECT_EQ(cart.time_left, kClockStopped);
}

TEST_F(Displays, AClockThatStandsShowsTheTimeItStartedWith) {
    free_time = 1;
    TIME_show(1);
    cart.time_left = 90;
    for (int pass = 0; pass < 100; ++pass) TIME_update(1, 1);
    EXPECT_EQ(cart.time_left, 90);
    EXPECT_EQ(clock(), "1:30");
}

}  // namespace
}  // namespace korva
