#include <gtest/gtest.h>

#include "misc.h"
#include "tests/support/test_pc.h"

namespace {

using namespace std::chrono_literals;

class Timers : public testing::Test {
protected:
    Timers() { MISC_Open(nullptr, MISC_VERSION); }
    ~Timers() override { MISC_Close(); }
    test::Pc pc;
};

TEST_F(Timers, TheReadingIsContinuousThroughEveryChange) {
    pc.clock.spend(72h);  // where a float could no longer hold hundredths
    TIME_SetTimer(TIME_ALL_TIMERS, 0);
    pc.clock.spend(3010ms);
    TIME_StopTimer(1);
    pc.clock.spend(5s);
    EXPECT_NEAR(TIME_GetTime(1), 3.01, 1e-4);
    EXPECT_NEAR(TIME_GetTime(99), 8.01, 1e-4);

    TIME_SetTimerDirection(1, TIME_DOWN);
    TIME_StartTimer(1);
    pc.clock.spend(4s);
    EXPECT_NEAR(TIME_GetTime(1), -0.99, 1e-4);
    TIME_SetTimerDirection(1, TIME_UP);
    pc.clock.spend(2s);
    EXPECT_NEAR(TIME_GetTime(1), 1.01, 1e-4);
}

TEST_F(Timers, BadArgumentsAreRefused) {
    EXPECT_EQ(TIME_SetTimer(100, 1), -14000);
    EXPECT_EQ(TIME_SetTimerDirection(-2, 5), -14000);
    EXPECT_EQ(TIME_SetTimerDirection(0, 5), -14001);
    EXPECT_EQ(TIME_GetTime(-1), 0);
    EXPECT_EQ(TIME_GetSquareWave(-1, 2, 0), 0);
    EXPECT_EQ(TIME_GetSinWave(0, 0, 0), 0);
}

TEST_F(Timers, WavesHaveTheirShapes) {
    const struct {
        float seconds, phase, triangle, sawtooth, sine, square;
    } cases[] = {
        {0, 0, 0, -0.5, 0, 1},  {1, 0, 1, 0, 1, 1},    {2, 0, 0, 0.5, 0, -1},
        {3, 0, -1, -1, -1, -1}, {4, 0.25, 1, 0, 1, 1}, {-0.5, 0, -0.5, -0.75, -0.70711, -1},
    };
    TIME_StopTimer(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        TIME_SetTimer(0, c.seconds);
        EXPECT_NEAR(TIME_GetTriangleWave(0, 4, c.phase), c.triangle, 1e-4);
        EXPECT_NEAR(TIME_GetSawtoothWave(0, 4, c.phase), c.sawtooth, 1e-4);
        EXPECT_NEAR(TIME_GetSinWave(0, 4, c.phase), c.sine, 1e-4);
        EXPECT_EQ(TIME_GetSquareWave(0, 4, c.phase), c.square);
    }
    pc.clock.spend(1s);
    EXPECT_NEAR(TIME_GetSinWave(TIME_PROCESS_CLOCK, 4, 0), 1, 1e-3);
}

}  // namespace
