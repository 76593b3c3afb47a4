#include "timer.h"

#include <sstream>

#include "tests/support/fresh_process.h"
#include "two_seats.h"

namespace {

using Timer = TwoSeats;
constexpr double kClose = 1e-4;

// The library keeps to the card's clock from its first opening on.
TEST_F(Timer, CarriesOnFromTheProcessClockToTheCard) {
    test::inFreshProcess([&] {
        const QrcTimer timer;
        pc.clock.spend(3004ms);
        EXPECT_FLOAT_EQ(timer.time(), 3);

        ASSERT_EQ(open(), 0);
        const float opened = timer.time();
        EXPECT_NEAR(opened, pc::toSeconds(pc.clock.now()), 0.01);
        pc.clock.spend(1500us);
        EXPECT_NEAR(timer.time() - opened, 0.0015, 2e-5);
    });
}

TEST_F(Timer, StillTimesAFrameAfterADayOfWraps) {
    ASSERT_EQ(open(), 0);
    const QrcTimer day;
    for (int hour = 1; hour <= 24; ++hour) {
        pc.clock.spend(1h);
        EXPECT_NEAR(day.time(), hour * 3600, 0.01);
    }
    const QrcTimer frame;
    pc.clock.spend(20ms);
    EXPECT_NEAR(frame.time(), 0.020, 2e-5);
}

TEST_F(Timer, KeepsItsReadingThroughChangesOfStateAndDirection) {
    ASSERT_EQ(open(), 0);
    QrcTimer timer(1, COUNT_DOWN);
    pc.clock.spend(3s);
    EXPECT_NEAR(timer.time(), -2, kClose);
    timer.direction(COUNT_UP);
    pc.clock.spend(7s);
    timer.state(PAUSED);
    EXPECT_EQ(timer.state(), STOPPED);
    timer.direction(COUNT_DOWN);
    pc.clock.spend(9s);
    timer.state(RUNNING);
    pc.clock.spend(1s);
    EXPECT_NEAR(timer.time(), 4, kClose);
}

TEST_F(Timer, AllPauseTogether) {
    ASSERT_EQ(open(), 0);
    const QrcTimer running(5), stopped(2.5f, COUNT_UP, STOPPED);
    QrcTimer::pauseAllTimers();
    pc.clock.spend(3s);
    QrcTimer::pauseAllTimers();
    EXPECT_EQ(running.state(), PAUSED);
    EXPECT_EQ(stopped.state(), STOPPED);
    QrcTimer::resumeAllTimers();
    pc.clock.spend(1s);
    EXPECT_NEAR(running.time(), 6, kClose);
    EXPECT_EQ((std::ostringstream() << stopped).str(), "2.5");
}

}  // namespace
