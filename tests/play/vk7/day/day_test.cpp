// VK7 is left to the public for a day; see tests/play/day.
#include <gmock/gmock.h>

#include "pc/format.h"
#include "registers/processor_card.h"
#include "tests/play/vk7/day/logbook.h"
#include "tests/play/vk7/steps/steps.h"

namespace day {
namespace {

using steps::Script;
using testing::IsEmpty;

// Long enough for three games on each seat, however long each lasts; on this seed's day two of them are shared.
constexpr ShortDay kShortDay = {.minutes = 21, .seed = 6};

void lookAround(Timetable& timetable, Dice& dice, double time, int seat) {
    const Aim aim = anyAim(dice);
    timetable.emplace(time, steps::look(seat, aim.left, aim.up) + steps::point(seat, aim.handLeft, aim.handUp));
}

const Habits kHabits = {
    .longestHesitation = 20,
    .longestVisit = 400,
    .fidget =
        [](Timetable& timetable, Dice& dice, double time, int seat) {
            if (dice.oneIn(3)) return lookAround(timetable, dice, time, seat);
            if (dice.oneIn(2)) return hold(timetable, time, seat, "fire", kTap);
            if (dice.oneIn(8)) return hold(timetable, time, seat, "link", kTap);
            hold(timetable, time, seat, "walk", dice.between(0.5, 5));
        },
    .share = [](Timetable& timetable, Dice& dice,
                double time) { hold(timetable, time + dice.between(0, 1), dice.oneIn(2) ? 1 : 2, "link", kTap); },
};

// Start-up fills the boards' heap from the bottom, so whatever is loaded later lands here.
long firstFreeBoardAddress() {
    const test::ScratchFolder folder;
    const auto start = test::run(folder, {"vk7", {}, steps::startUp() + steps::quit()});
    return reg::processor_card::kHeapEnd - numberAfter("Free Pix memory:", start.output);
}

Script tellMonitor(const std::string& command) {
    Script script;
    for (const char key : command) script += std::string("type \"") + key + "\"\n" + steps::wait(0.05);
    return script + "key RETURN\n" + steps::wait(0.5);
}

Script dumpBoardMemory(long address, const std::string& file) {
    return "key M\n" + steps::wait(0.5) + tellMonitor("SB 0x200") + tellMonitor(pc::format("DL 0x%X 0x80", address)) +
           "screen " + file + '\n' + tellMonitor("Quit");
}

void expectSamePace(const Logbook& log, double closingTime) {
    constexpr double kSpan = 120;
    const Pace morning = log.paceBetween(0, kSpan), evening = log.paceBetween(closingTime - kSpan, closingTime);
    EXPECT_NEAR(morning.frameRate, 50, 0.05);
    EXPECT_NEAR(evening.frameRate, morning.frameRate, 0.05);
    EXPECT_NEAR(evening.statusLinesASecond, morning.statusLinesASecond, 0.1);
}

TEST(ArcadeDay, EndsAsItBeganWithEveryCoinPlayedAndBooked) {
    Day day(kHabits, kShortDay);
    addRollCalls(day);
    const long freeAddress = firstFreeBoardAddress();
    const auto pod = day.play("vk7", steps::startUp() + dumpBoardMemory(freeAddress, "morning.txt"),
                              dumpBoardMemory(freeAddress, "evening.txt") + steps::quit());
    ASSERT_EQ(pod.status, 0) << pod.errors;
    EXPECT_EQ(pod.errors, "");

    const Logbook log(pod.output);
    EXPECT_THAT(log.complaints, IsEmpty());
    expectSamePace(log, day.closingTime());
    day.expectEveryCoinPlayedInTimeAndBooked(log, kRollCallInterval);

    const auto dumpIn = [&](const char* file) {
        const std::string screen = day.folder().read(file);
        return screen.substr(std::min(screen.rfind("DL 0x"), screen.size()));
    };
    EXPECT_THAT(dumpIn("morning.txt"), testing::HasSubstr(" : 00000000 00000000 00000000 00000000"));
    EXPECT_EQ(dumpIn("evening.txt"), dumpIn("morning.txt"));
    day.expectNoGrowthOfHostMemory();
    day.report(log);
}

}  // namespace
}  // namespace day
