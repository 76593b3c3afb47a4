// The end of play on a seat's screen: GAME OVER's flight and colours, and the longer hold of the last stage.
#include <cmath>

#include "games/KORVA/core/cart.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/resources.h"
#include "games/KORVA/shows/play_start.h"
#include "pod.h"

namespace korva {
namespace {

struct PlayEnd : Pod {
    PlayEnd() {
        frame_time = 0.05f;
        last_ride_stage = 6;
        carts = {};
        roll_countdown = {5, 5};
    }
    ~PlayEnd() override {
        game_carts = {};
        first_game = 0;
        for (int seat = 0; seat < kSeats; ++seat) GAME_end_free(seat);
    }

    // Seconds of passes until the end sequence is over.
    FLOAT32 secondsToEnd(int game) {
        FLOAT32 seconds = 0;
        while (!GAME_end_process(game) && seconds < 20) seconds += frame_time;
        return seconds;
    }
};

TEST_F(PlayEnd, GameOverFliesInTurnsRedAndStandsForTwoSeconds) {
    cartOf(1, 0) = &carts[2];
    cartOf(1, 1) = &carts[3];
    GAME_end_init(1);
    auto& letters = end_letters[1];
    ASSERT_TRUE(std::ranges::all_of(letters, [](const GAMEOBJ& l) { return l.defined && l.shown[1]; }));
    EXPECT_EQ(letters[0].bitmap->dstx, screen_centre.x + 200);  // G comes in from the right

    bool turnedRed = false;
    FLOAT32 seconds = 0;
    while (!GAME_end_process(1) && seconds < 20) {
        seconds += frame_time;
        const PIXCOL top = letters[0].bitmap->startcolor, foot = letters[0].bitmap->endcolor;
        turnedRed |= top.green == 0 && top.blue == 0 && foot.green == 0 && foot.blue == 0;
    }
    EXPECT_TRUE(turnedRed);
    EXPECT_EQ(letters[0].bitmap->startcolor.green, 255);
    // The farthest letter flies 476 pixels at 320 a second; then 0.5, 0.25 and 0.5 s of colour and 2 s standing.
    EXPECT_NEAR(seconds, 1.5f + 1.25f + 2.0f, 0.15f);
    const auto at = [&](int letter) { return std::pair(letters[letter].bitmap->dstx, letters[letter].bitmap->dsty); };
    EXPECT_EQ(at(0), std::pair(INT16(std::lround(screen_centre.x - 76.5f)), INT16(screen_centre.y - 45)));
    EXPECT_EQ(at(7), std::pair(INT16(std::lround(screen_centre.x + 37.5f)), INT16(screen_centre.y + 15)));

    GAME_end_free(1);
    EXPECT_EQ(letters[0].defined, 0);
}

// A slave pod's game 2 ends on its own cart, the first of its two, and takes both carts' beams away.
TEST_F(PlayEnd, ARiderOnTheLastStageIsHeldSixSecondsAndBringsOnTheCreditsRoll) {
    first_game = 2;
    cartOf(2, 0) = &carts[0];
    cartOf(2, 1) = &carts[1];
    carts[0].stage = 6;
    for (CART* cart : {&carts[0], &carts[1]}) {
        ASSERT_EQ(OBJ_define_model(&cart->beam[1], 0), 0);
        cart->beam_time = 0.5f;
    }
    GAME_end_init(2);
    EXPECT_EQ(end_state[0], EndState::LastStage);
    EXPECT_EQ(end_letters[0][0].defined, 0);
    for (const CART& cart : {carts[0], carts[1]}) {
        EXPECT_EQ(cart.beam[1].defined, 0);
        EXPECT_EQ(cart.beam[1].spare, 2);
        EXPECT_EQ(cart.beam_time, 0);
    }
    EXPECT_NEAR(secondsToEnd(2), 6.0f, 0.06f);
    EXPECT_EQ(roll_countdown, (PerSeat<INT16>{0, 0}));
}

}  // namespace
}  // namespace korva
