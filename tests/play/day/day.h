// A pod left to the public from opening to closing time, and what must hold of it at the end: every coin played in
// good time and booked, and no growth of the host's memory. POD_DAY_MINUTES sets the length of the day (720 is a
// whole one), POD_DAY_SEED picks other customers, and POD_DAY_DRAWN is the percentage of the time for which scenes
// are drawn. A game adds the lines that let it read its day afterwards, and its own checks of the boards and pace.
#pragma once

#include <string>
#include <vector>

#include "tests/play/day/customers.h"
#include "tests/support/run.h"

namespace day {

int setting(const char* name, int otherwise);

// The number after the label in the text, 0 if there is none.
long numberAfter(const std::string& label, const std::string& text);

// 0 of none.
double median(std::vector<double> values);

// What a game's own lines tell of its day.
struct Takings {
    std::array<Times, kSeats> creditsTaken;  // each at the earliest moment that the lines allow
    int sharedGames = 0;
    std::vector<std::string> complaints;  // any line that a healthy game doesn't print

    // Keeps the line, dated, among the complaints unless it starts as one of the routine lines does.
    void complainUnlessRoutine(double time, const std::string& line, const std::vector<std::string>& routine);
};

struct ShortDay {
    int minutes;
    unsigned seed;
};

class Day {
public:
    Day(const Habits& habits, ShortDay shortDay);

    // Adds lines to the public's, which must not wait.
    void add(double time, const std::string& lines) { customers_.actions.emplace(time, lines); }

    // Between what the program does before opening and after closing, with the host's memory watched.
    test::Outcome play(const std::string& program, const std::string& opening, const std::string& closing,
                       std::vector<std::string> arguments = {});

    // Each taken credit may be dated up to so many seconds early by the game's lines.
    void expectEveryCoinPlayedInTime(const Takings& takings, double uncertainty) const;
    // In the statistics file, as creditstat shows them.
    void expectEveryCoinBooked() const;
    void expectEveryCoinPlayedInTimeAndBooked(const Takings& takings, double uncertainty) const {
        expectEveryCoinPlayedInTime(takings, uncertainty);
        expectEveryCoinBooked();
    }
    void expectNoGrowthOfHostMemory() const;
    // The figures of the day, with the host's memory at each hour before closing.
    void report(const Takings& takings) const;

    double closingTime() const { return closingTime_; }
    const Customers& customers() const { return customers_; }
    const test::ScratchFolder& folder() const { return folder_; }

private:
    const Habits& habits_;
    double closingTime_;
    Customers customers_;
    test::ScratchFolder folder_;
    long hostHalfway_ = 0, hostMost_ = 0;  // kilobytes
    std::vector<long> hostHourly_;         // as each hour of the day ended
};

}  // namespace day
