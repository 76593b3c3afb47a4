// The rider's way to the statistics panel: both buttons held while looking backwards, and on the BR console with
// the head low and the hand at it, on the SV console with the second stick pulled back.
#include <gmock/gmock.h>

#include "games/KORVA/core/input.h"
#include "games/KORVA/shows/stats.h"

namespace korva {
namespace {

struct Gesture : testing::Test {
    Gesture() {
        console_type = 0;
        single_channel = 0;
        first_game = 0;
        flic_playing = 0;
        head_tracker = {};
        hand_tracker = {};
        joy_raw_buttons = {};
        joy_input = {};
    }

    // The BR console's gesture by the second seat, but for the azimuth.
    void lookBackOnSecondSeat(FLOAT32 azimuth) {
        head_tracker[1] = {.x = 0, .y = 0, .z = 1000, .az = azimuth, .el = 0, .rl = 0};
        hand_tracker[1] = {.x = 100, .y = 100, .z = 1000, .az = 0, .el = 0, .rl = 0};
        joy_raw_buttons[1][0] = 3;
    }
};

TEST_F(Gesture, LookingBackIsMoreThanNineTenthsOfAHalfTurnEitherWay) {
    for (const auto& [azimuth, back] : {std::pair{3.0f, true},
                                        {2.8f, false},
                                        {-3.0f, true},
                                        {-3.5f, false},
                                        {3.5f, false},
                                        {3.2f, true},
                                        {6.0f, false}}) {
        lookBackOnSecondSeat(azimuth);
        EXPECT_EQ(STATS_check_gesture(), back ? 1 : 0) << azimuth;
    }
}

TEST_F(Gesture, EveryPartOfItCounts) {
    lookBackOnSecondSeat(3);
    ASSERT_EQ(STATS_check_gesture(), 1);
    single_channel = 1;  // then the second seat is nobody's
    EXPECT_EQ(STATS_check_gesture(), 0);
    single_channel = 0;
    flic_playing = 1;
    EXPECT_EQ(STATS_check_gesture(), 0);
    flic_playing = 0;
    joy_raw_buttons[1][0] = 1;
    EXPECT_EQ(STATS_check_gesture(), 0);
    joy_raw_buttons[1][0] = 3;
    head_tracker[1].z = 1200;  // the head not low
    EXPECT_EQ(STATS_check_gesture(), 0);
    head_tracker[1].z = 1000;
    hand_tracker[1].x = 300;  // the hand away from it
    EXPECT_EQ(STATS_check_gesture(), 0);
}

TEST_F(Gesture, OnTheSvConsoleTheSecondStickIsPulledBackWithItsButton) {
    console_type = 1;
    head_tracker[0].az = 3;
    joy_raw_buttons[0] = {3, 1};
    joy_input[0][1].yval = -60;
    EXPECT_EQ(STATS_check_gesture(), 1);
    joy_input[0][1].yval = -40;
    EXPECT_EQ(STATS_check_gesture(), 0);
    joy_input[0][1].yval = -60;
    joy_raw_buttons[0][1] = 0;
    EXPECT_EQ(STATS_check_gesture(), 0);
}

}  // namespace
}  // namespace korva
