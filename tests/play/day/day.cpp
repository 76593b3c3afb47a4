#include "tests/play/day/day.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "pc/format.h"

namespace day {
namespace {

using namespace std::chrono_literals;
using testing::IsEmpty;

constexpr int kDrawnPercent = 10;
constexpr long kHostSlackKilobytes = 4096;  // for what is first drawn or heard in the afternoon
constexpr char kHalfway[] = "halfway.txt";
constexpr double kHour = 3600;

std::string hourFile(std::size_t hour) { return pc::format("hour-%02d.txt", hour); }

// Drawing takes most of the host's time, and the games go the same way without it.
void spareTheDrawing(Timetable& timetable, double closingTime, int drawnPercent) {
    constexpr double kCycle = 5;
    for (double time = 0; time < closingTime && drawnPercent < 100; time += kCycle) {
        timetable.emplace(time, "mend no-scene\n");
        timetable.emplace(time + kCycle * drawnPercent / 100, "fault no-scene\n");
    }
}

// The sum of one column of creditstat's report.
std::size_t booked(const std::string& report, const std::string& column) {
    std::istringstream lines(report);
    std::size_t total = 0;
    for (std::string line; std::getline(lines, line);) total += numberAfter(column, line);
    return total;
}

}  // namespace

int setting(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : otherwise;
}

long numberAfter(const std::string& label, const std::string& text) {
    const auto at = text.find(label);
    return at == std::string::npos ? 0 : std::atol(text.c_str() + at + label.size());
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

void Takings::complainUnlessRoutine(double time, const std::string& line, const std::vector<std::string>& routine) {
    if (std::ranges::none_of(routine, [&](const std::string& start) { return line.starts_with(start); }))
        complaints.push_back(std::to_string(static_cast<int>(time)) + " s: " + line);
}

Day::Day(const Habits& habits, ShortDay shortDay)
    : habits_(habits),
      closingTime_(60.0 * setting("POD_DAY_MINUTES", shortDay.minutes)),
      customers_(inventCustomers(habits, setting("POD_DAY_SEED", int(shortDay.seed)), closingTime_)) {
    spareTheDrawing(customers_.actions, closingTime_, setting("POD_DAY_DRAWN", kDrawnPercent));
    add(closingTime_ / 2, std::string("screen ") + kHalfway + '\n');
    for (std::size_t hour = 1; hour * kHour < closingTime_; ++hour)
        add(hour * kHour, "screen " + hourFile(hour) + '\n');
}

test::Outcome Day::play(const std::string& program, const std::string& opening, const std::string& closing,
                        std::vector<std::string> arguments) {
    // Until the process ends.
    const auto watchHost = [&](int process) {
        for (;; std::this_thread::sleep_for(50ms)) {
            std::ostringstream status;
            status << std::ifstream("/proc/" + std::to_string(process) + "/status").rdbuf();
            const long kilobytes = numberAfter("RssAnon:", status.str());
            if (kilobytes == 0) return;
            if (!folder_.exists(kHalfway)) hostHalfway_ = kilobytes;
            hostMost_ = std::max(hostMost_, kilobytes);
            while (folder_.exists(hourFile(hostHourly_.size() + 1))) hostHourly_.push_back(kilobytes);
        }
    };
    const std::string script = opening + scriptOf(customers_.actions) + closing;
    return test::run(folder_,
                     {.program = program, .arguments = std::move(arguments), .script = script, .meanwhile = watchHost});
}

void Day::expectEveryCoinPlayedInTime(const Takings& takings, double uncertainty) const {
    for (int seat = 1; seat <= kSeats; ++seat) {
        SCOPED_TRACE("seat " + std::to_string(seat));
        const Times& coins = customers_.coins[seat - 1];
        const Times& taken = takings.creditsTaken[seat - 1];
        ASSERT_THAT(coins, testing::Not(IsEmpty())) << "the day is too short for a game";
        ASSERT_EQ(taken.size(), coins.size());
        for (std::size_t i = 0; i < coins.size(); ++i) {
            const double seatFree = i > 0 ? taken[i - 1] + habits_.longestVisit : 0;
            EXPECT_GE(taken[i], coins[i] - 2 * uncertainty) << "a game that nobody had paid for";
            EXPECT_LE(taken[i], std::max(coins[i] + habits_.longestHesitation, seatFree)) << "the seat was stuck";
        }
    }
}

void Day::expectEveryCoinBooked() const {
    const std::string report = test::run(folder_, {"creditstat"}).output;
    for (int seat = 1; seat <= kSeats; ++seat) {
        SCOPED_TRACE("seat " + std::to_string(seat));
        EXPECT_EQ(booked(report, pc::format("P%dD", seat)), customers_.coins[seat - 1].size()) << report;
        EXPECT_EQ(booked(report, pc::format("P%dK", seat)), 0u) << report;
    }
}

void Day::expectNoGrowthOfHostMemory() const {
#ifndef __SANITIZE_ADDRESS__  // which holds freed memory back, and looks for leaks itself
    EXPECT_LE(hostMost_, hostHalfway_ + kHostSlackKilobytes);
#endif
}

void Day::report(const Takings& takings) const {
    std::cout << pc::format("%d + %d coins, %d shared games; host memory %d KB halfway, %d KB at most\n",
                            customers_.coins[0].size(), customers_.coins[1].size(), takings.sharedGames, hostHalfway_,
                            hostMost_);
    if (hostHourly_.empty()) return;
    std::cout << "host memory at each hour, KB:";
    for (const long kilobytes : hostHourly_) std::cout << ' ' << kilobytes;
    std::cout << '\n';
}

}  // namespace day
