// PELICAN HEIST is left to the public for a day; see tests/play/day. Players come alone or in pairs, and a pair that
// has both paid asks for one game together with a link button.
#include <gmock/gmock.h>

#include <iostream>

#include "pc/format.h"
#include "tests/play/day/glances.h"
#include "tests/play/plh/day/logbook.h"

namespace plh_day {
namespace {

using day::Dice;
using day::hold;
using day::Timetable;
using testing::IsEmpty;

// Long enough for three games on each seat, however long each lasts; on this seed's day some of them are shared.
constexpr day::ShortDay kShortDay = {.minutes = 21, .seed = 8};

void lookAround(Timetable& timetable, Dice& dice, double time, int seat) {
    timetable.emplace(time, day::posed(seat, day::anyAim(dice)));
}

const day::Habits kHabits = {
    .longestHesitation = 20,
    // The start room with the host's lesson, a level to its time limit, the finale and the name entry.
    .longestVisit = 400,
    .fidget =
        [](Timetable& timetable, Dice& dice, double time, int seat) {
            if (dice.oneIn(3)) return lookAround(timetable, dice, time, seat);
            if (dice.oneIn(2)) return hold(timetable, time, seat, "fire", day::kTap);
            if (dice.oneIn(8)) return hold(timetable, time, seat, "link", day::kTap);
            hold(timetable, time, seat, "walk", dice.between(0.5, 5));
        },
    .share = [](Timetable& timetable, Dice& dice,
                double time) { hold(timetable, time + dice.between(0, 1), dice.oneIn(2) ? 1 : 2, "link", day::kTap); },
};

TEST(ArcadeDay, EndsAsItBeganWithEveryCoinPlayed) {
    day::Day day(kHabits, kShortDay);
    day::addGlances(day, kGlanceInterval);
    const auto pod = day.play("plh", "until \"ATTRACT\" 60\n",
                              "key ESC\nuntil \"Press a key to exit program\" 20\nkey SPACE\nwait 1\n", {"/acc"});
    ASSERT_EQ(pod.status, 0) << pod.errors;
    EXPECT_EQ(pod.errors, "");

    const Logbook log(day.folder(), day.closingTime());
    EXPECT_THAT(log.complaints, IsEmpty());
    constexpr double kSpan = 120;
    const double morning = log.frameRateBetween(0, kSpan);
    EXPECT_GT(morning, 40);
    EXPECT_NEAR(log.frameRateBetween(day.closingTime() - kSpan, day.closingTime()), morning, 1);
    day.expectEveryCoinPlayedInTime(log, kGlanceInterval);
    EXPECT_GT(log.sharedGames, 0);
    EXPECT_GT(log.gamesOver, 0);
    EXPECT_GT(log.coinsDuringAGame(day.customers()), 0);

    ASSERT_FALSE(log.glances.empty());
    log.expectBoardMemoryAsItBegan();
    EXPECT_EQ(log.glances.back().dosFree, log.glances.front().dosFree);
    day.expectNoGrowthOfHostMemory();

    day.report(log);
    std::cout << pc::format("%d games to their end, %d coins during a game; the longest visit %.0f s\n", log.gamesOver,
                            log.coinsDuringAGame(day.customers()), log.longestVisit);
    constexpr std::size_t kGlancesAnHour = 3600 / kGlanceInterval;
    for (std::size_t at = kGlancesAnHour; at < log.glances.size(); at += kGlancesAnHour) {
        const Glance& glance = log.glances[at];
        std::cout << pc::format("hour %d: PIX %d, SND %d, DOS %d bytes free; %.0f frames a second\n",
                                at / kGlancesAnHour, glance.pixFree, glance.soundFree, glance.dosFree,
                                glance.frameRate);
    }
}

}  // namespace
}  // namespace plh_day
