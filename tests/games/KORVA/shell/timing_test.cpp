// The length of a pass, and the clear colours' fade, against a timer that the test sets.
#include "games/KORVA/scene/timing.h"
#include "pod.h"

namespace korva {
namespace {

using Timing = Pod;

void passAt(float seconds) {
    run_timer().time(seconds);
    TIME_frame();
}

TEST_F(Timing, TheFrameTimeIsTheMeanOfTheLastTwentyPasses) {
    run_timer().state(STOPPED);
    passAt(10);
    EXPECT_FLOAT_EQ(frame_time, 0.01f);  // the first reading only marks the time
    passAt(10.5f);
    EXPECT_FLOAT_EQ(frame_time, 0.5f);
    passAt(10.6f);
    EXPECT_NEAR(frame_time, 0.3f, 1e-5);
    for (int pass = 1; pass <= 20; ++pass) passAt(10.6f + pass * 0.02f);
    EXPECT_NEAR(frame_time, 0.02f, 1e-5);

    passAt(11);  // a pass that took no time still counts in the mean
    EXPECT_NEAR(frame_time, (19 * 0.02f + 0) / 20, 1e-4);
}

TEST_F(Timing, AFlicsLongPassesCountForNothing) {
    run_timer().state(STOPPED);
    for (int pass = 0; pass < 5; ++pass) passAt(1 + pass / 60.0f);
    TIME_save_frame();  // at 60 a second
    frame_time = 0.025f;
    TIME_save_frame();  // at 40, which is not kept
    passAt(5);
    TIME_restore_frame();
    EXPECT_NEAR(frame_time, 1 / 60.0f, 1e-5);
    passAt(6);
    EXPECT_NEAR(frame_time, 1 / 60.0f, 1e-5);
    passAt(6.1f);
    EXPECT_NEAR(frame_time, 0.1f, 1e-5);
}

TEST_F(Timing, TheClearColourFadesToItsTargetAndStops) {
    background_target[1] = {40, 80, 176};
    const auto start = background_colour[1];
    run(0.1f);
    EXPECT_GT(background_colour[1][2], start[2]);
    EXPECT_LT(background_colour[1][2], 176);
    run(1);
    EXPECT_EQ(background_colour[1], (std::array<FLOAT32, 3>{40, 80, 176}));
    EXPECT_EQ(background_colour[0], (std::array<FLOAT32, 3>{0, 0, 0}));
}

}  // namespace
}  // namespace korva
