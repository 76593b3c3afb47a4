// A pod is left to the public from opening to closing time. POD_DAY_MINUTES sets the length of the day (720 is a whole
// one), POD_DAY_SEED picks other customers, and POD_DAY_DRAWN is the percentage of the time for which scenes are drawn.
#include <gmock/gmock.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "pc/format.h"
#include "registers/processor_card.h"
#include "tests/play/vk7/day/logbook.h"
#include "tests/support/run.h"

namespace day {
namespace {

using namespace std::chrono_literals;
using steps::Script;
using testing::IsEmpty;

// Long enough for three games on each seat, however long each lasts; on this seed's day two of them are shared.
constexpr int kShortDayMinutes = 21;
constexpr int kShortDaySeed = 6;
constexpr int kDrawnPercent = 10;
constexpr long kHostSlackKilobytes = 4096;  // for what is first drawn or heard in the afternoon

int setting(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : otherwise;
}

long numberAfter(const std::string& label, const std::string& text) {
    const auto at = text.find(label);
    return at == std::string::npos ? 0 : std::atol(text.c_str() + at + label.size());
}

struct HostMemory {
    // Until the process ends.
    void watch(int process, const test::ScratchFolder& folder) {
        for (;; std::this_thread::sleep_for(50ms)) {
            std::ostringstream status;
            status << std::ifstream("/proc/" + std::to_string(process) + "/status").rdbuf();
            const long kilobytes = numberAfter("RssAnon:", status.str());
            if (kilobytes == 0) return;
            if (!folder.exists("halfway.txt")) halfway = kilobytes;
            most = std::max(most, kilobytes);
        }
    }

    long halfway = 0, most = 0;
};

// Drawing takes nine tenths of the host's time, and the game goes the same way without it.
void spareTheDrawing(Timetable& timetable, double closingTime, int drawnPercent) {
    constexpr double kCycle = 5;
    for (double time = 0; time < closingTime && drawnPercent < 100; time += kCycle) {
        timetable.emplace(time, steps::kDraw);
        timetable.emplace(time + kCycle * drawnPercent / 100, steps::kStopDrawing);
    }
}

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

void expectEveryCoinServedInTime(const Times& coins, const Times& taken) {
    ASSERT_EQ(taken.size(), coins.size());
    for (std::size_t i = 0; i < coins.size(); ++i) {
        const double seatFree = i > 0 ? taken[i - 1] + kLongestVisit : 0;
        EXPECT_GE(taken[i], coins[i] - 2 * kRollCallInterval) << "a game that nobody had paid for";
        EXPECT_LE(taken[i], std::max(coins[i] + kLongestHesitation, seatFree)) << "the seat was stuck";
    }
}

// The sum of one column of creditstat's report.
std::size_t booked(const std::string& report, const std::string& column) {
    std::istringstream lines(report);
    std::size_t total = 0;
    for (std::string line; std::getline(lines, line);) total += numberAfter(column, line);
    return total;
}

void expectSamePace(const Logbook& log, double closingTime) {
    constexpr double kSpan = 120;
    const Pace morning = log.paceBetween(0, kSpan), evening = log.paceBetween(closingTime - kSpan, closingTime);
    EXPECT_NEAR(morning.frameRate, 50, 0.05);
    EXPECT_NEAR(evening.frameRate, morning.frameRate, 0.05);
    EXPECT_NEAR(evening.statusLinesASecond, morning.statusLinesASecond, 0.1);
}

TEST(ArcadeDay, EndsAsItBeganWithEveryCoinPlayedAndBooked) {
    const double closingTime = 60.0 * setting("POD_DAY_MINUTES", kShortDayMinutes);
    Customers customers = inventCustomers(setting("POD_DAY_SEED", kShortDaySeed), closingTime);
    addRollCalls(customers.actions, closingTime);
    spareTheDrawing(customers.actions, closingTime, setting("POD_DAY_DRAWN", kDrawnPercent));
    customers.actions.emplace(closingTime / 2, "screen halfway.txt\n");
    const long freeAddress = firstFreeBoardAddress();
    const Script script = steps::startUp() + dumpBoardMemory(freeAddress, "morning.txt") + scriptOf(customers.actions) +
                          dumpBoardMemory(freeAddress, "evening.txt") + steps::quit();

    const test::ScratchFolder folder;
    HostMemory host;
    const auto watchHost = [&](int process) { host.watch(process, folder); };
    const auto pod = test::run(folder, {.program = "vk7", .script = script, .meanwhile = watchHost});
    ASSERT_EQ(pod.status, 0) << pod.errors;
    EXPECT_EQ(pod.errors, "");

    const Logbook log(pod.output);
    EXPECT_THAT(log.complaints, IsEmpty());
    expectSamePace(log, closingTime);

    const std::string report = test::run(folder, {"creditstat"}).output;
    for (int seat = 1; seat <= kSeats; ++seat) {
        SCOPED_TRACE("seat " + std::to_string(seat));
        const Times& coins = customers.coins[seat - 1];
        ASSERT_THAT(coins, testing::Not(IsEmpty())) << "the day is too short for a game";
        expectEveryCoinServedInTime(coins, log.creditsTaken[seat - 1]);
        EXPECT_EQ(booked(report, pc::format("P%dD", seat)), coins.size()) << report;
        EXPECT_EQ(booked(report, pc::format("P%dK", seat)), 0u) << report;
    }

    const auto dumpIn = [&](const char* file) {
        const std::string screen = folder.read(file);
        return screen.substr(std::min(screen.rfind("DL 0x"), screen.size()));
    };
    EXPECT_THAT(dumpIn("morning.txt"), testing::HasSubstr(" : 00000000 00000000 00000000 00000000"));
    EXPECT_EQ(dumpIn("evening.txt"), dumpIn("morning.txt"));
#ifndef __SANITIZE_ADDRESS__  // which holds freed memory back, and looks for leaks itself
    EXPECT_LE(host.most, host.halfway + kHostSlackKilobytes);
#endif

    std::cout << pc::format("%d + %d coins, %d shared games; host memory %d KB halfway, %d KB at most\n",
                            customers.coins[0].size(), customers.coins[1].size(), log.sharedGames, host.halfway,
                            host.most);
}

}  // namespace
}  // namespace day
