// KORVA is left to the public for a day; see tests/play/day. Riders come alone or in pairs that start within one
// countdown, take the tutorial or roll it away, and turn the ring of initials at random.
#include <gmock/gmock.h>

#include <iostream>

#include "pc/format.h"
#include "tests/play/korva/day/logbook.h"

namespace korva_day {
namespace {

using day::Dice;
using day::hold;
using day::Timetable;
using testing::IsEmpty;

// Long enough for three games on each seat; on this seed's day two of them are shared.
constexpr day::ShortDay kShortDay = {.minutes = 21, .seed = 6};

// Head and hand anywhere; a hand rolled to the right declines the tutorial and turns the ring of initials.
void lookAround(Timetable& timetable, Dice& dice, double time, int seat) {
    const day::Aim aim = day::anyAim(dice);
    const double roll = dice.oneIn(2) ? 0 : dice.between(-90, 90);
    timetable.emplace(time, day::posed(seat, aim, roll));
}

const day::Habits kHabits = {
    .longestHesitation = 20,
    // The countdown, the tutorial, a ride that takes every bonus of the default times and the ring of initials.
    .longestVisit = 400,
    .fidget =
        [](Timetable& timetable, Dice& dice, double time, int seat) {
            if (dice.oneIn(3)) return lookAround(timetable, dice, time, seat);
            if (dice.oneIn(2)) return hold(timetable, time, seat, "fire", day::kTap);
            hold(timetable, time, seat, "walk", dice.between(0.5, 5));
        },
    // The second start must come within the first's countdown.
    .share =
        [](Timetable& timetable, Dice& dice, double time) {
            const double first = time + dice.between(1, 3);
            const int seat = dice.oneIn(2) ? 1 : 2;
            hold(timetable, first, seat, "start", day::kTap);
            hold(timetable, first + dice.between(0.5, 8), 3 - seat, "start", day::kTap);
        },
};

void expectSamePace(const Logbook& log, double closingTime) {
    constexpr double kSpan = 120;
    const Pace morning = log.paceBetween(0, kSpan), evening = log.paceBetween(closingTime - kSpan, closingTime);
    EXPECT_NEAR(morning.passRate, 100, 0.15);
    EXPECT_NEAR(evening.passRate, morning.passRate, 0.15);
    EXPECT_NEAR(morning.frameRate, 50, 0.05);
    EXPECT_NEAR(evening.frameRate, morning.frameRate, 0.05);
}

// A day too short for each kind of visit tests too little.
void expectEveryKindOfVisit(const Logbook& log, const day::Customers& customers) {
    EXPECT_GT(log.sharedGames, 0);
    EXPECT_GT(log.tutorialsTaken, 0);
    EXPECT_GT(log.tutorialsDeclined, 0);
    EXPECT_GT(log.initialsEntered, 0);
    EXPECT_GT(log.coinsDuringAGame(customers), 0);
}

// The pod opens with a table that any score beats, so that the first rides of the day end at the ring of initials.
void clearTheHiScores(const test::ScratchFolder& folder) {
    test::run(folder, {.program = "korva", .script = "off\n"});  // which installs the disk
    std::string table;
    for (int row = 0; row < 20; ++row) table += "0       NEW\r\n";
    folder.write("home/c/KORVA/runfiles/hiscores.dbs", table);
}

TEST(ArcadeDay, EndsAsItBeganWithEveryCoinPlayedAndBooked) {
    day::Day day(kHabits, kShortDay);
    addGlances(day);
    clearTheHiScores(day.folder());
    const auto pod = day.play("korva", "until \"Audio Reset\" 30\n", "key ESC\nwait 1\n");
    ASSERT_EQ(pod.status, 0) << pod.errors;
    EXPECT_EQ(pod.errors, "");

    const Logbook log(day.folder(), day.closingTime());
    EXPECT_THAT(log.complaints, IsEmpty());
    expectSamePace(log, day.closingTime());
    day.expectEveryCoinPlayedInTimeAndBooked(log, kGlanceInterval);
    expectEveryKindOfVisit(log, day.customers());

    log.expectBoardMemoryAsItBegan();
    day.expectNoGrowthOfHostMemory();

    day.report(log);
    std::cout << pc::format(
        "%d tutorials taken, %d declined, %d initials entered, %d coins during a game; the longest visit %.0f s\n",
        log.tutorialsTaken, log.tutorialsDeclined, log.initialsEntered, log.coinsDuringAGame(day.customers()),
        log.longestVisit);
}

}  // namespace
}  // namespace korva_day
