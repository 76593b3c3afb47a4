// The length of a pass, and the clear colours' fade, against the pod's clock.
#include "games/KORVA/scene/timing.h"
#include "pod.h"

namespace korva {
namespace {

struct Timing : Pod {
    // Passes of the main loop, each of this length.
    void passes(int count, double seconds) {
        for (int pass = 0; pass < count; ++pass) {
            pc.clock.spend(pc::fromSeconds(seconds));
            TIME_frame();
        }
    }
};

// Each pass costs the clock reading too, so the lengths are a little over what the test spends.
constexpr float kReadingCost = 1e-4f;

TEST_F(Timing, TheFrameTimeIsTheMeanOfTheLastTwentyPasses) {
    passes(1, 0.5);
    EXPECT_FLOAT_EQ(frame_time, 0.01f);  // the first reading only marks the time
    passes(1, 0.5);
    EXPECT_NEAR(frame_time, 0.5f, kReadingCost);
    passes(1, 0.1);
    EXPECT_NEAR(frame_time, 0.3f, kReadingCost);
    passes(20, 0.02);
    EXPECT_NEAR(frame_time, 0.02f, kReadingCost);
    passes(1, 0.4);
    EXPECT_NEAR(frame_time, (19 * 0.02f + 0.4f) / 20, kReadingCost);
}

// By evening the run's clock reads to a few milliseconds only, and the game would go by fits and starts.
TEST_F(Timing, APassIsMeasuredAsExactlyInTheEveningAsInTheMorning) {
    run_timer().time(12 * 3600);
    for (int pass = 0; pass < 500; ++pass) {
        passes(1, pass % 2 ? 0.009 : 0.011);
        if (pass > 20) {
            ASSERT_NEAR(frame_time, 0.01f, kReadingCost) << pass;
        }
    }
}

TEST_F(Timing, AFlicsLongPassesCountForNothing) {
    passes(5, 1 / 60.0);
    TIME_save_frame();  // at 60 a second
    frame_time = 0.025f;
    TIME_save_frame();  // at 40, which is not kept
    passes(1, 4);
    TIME_restore_frame();
    EXPECT_NEAR(frame_time, 1 / 60.0f, 1e-5);
    passes(1, 1);
    EXPECT_NEAR(frame_time, 1 / 60.0f, 1e-5);
    passes(1, 0.1);
    EXPECT_NEAR(frame_time, 0.1f, kReadingCost);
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
