// What the operator's screen tells of a day, for a game that prints no times and keeps its messages on the screen
// alone: the screen is written to a file at regular intervals (see glances.h), and each file dates what has changed
// since the one before. The games lay the screen out alike; what a seat shows on it is each game's own.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/play/day/day.h"

namespace day {

inline constexpr double kGlanceInterval = 5;  // seconds
inline constexpr int kModeRow = 11;           // where the games show what their seats are doing

// What one glance shows of a seat.
struct SeatView {
    bool inGame = false;
    bool atStart = false;            // at the start of a game: seen after its game is over, the seat has paid again
    std::vector<std::string> marks;  // what the visit has come to, in the game's own words
};

// One file of the operator's screen.
struct Glance {
    double time;
    std::array<SeatView, kSeats> seats;
    double passRate, frameRate;         // a second, by the game's own timer, which sets the speed of all that moves;
                                        // 0 where the screen shows none
    long pixFree, soundFree, dosFree;   // bytes of the boards' memory, and of the PC's
    std::vector<std::string> messages;  // the message window's rows, from its top
};

// How a game's screen is read.
struct ScreenReading {
    // What each seat shows, from the rows of the screen without their frame.
    std::function<std::array<SeatView, kSeats>(const std::vector<std::string>& rows)> seats;
    // A visit with any of these marks has seen its game over.
    std::vector<std::string> over;
    // How the messages of a healthy game start.
    std::vector<std::string> routine;
};

struct ScreenLogbook : Takings {
    // A seat's stay from the credit it took to attract again.
    struct Visit {
        double start, end;
        std::set<std::string> marks;

        bool saw(const std::string& mark) const { return marks.contains(mark); }
    };

    // Reads the glances in order, from the first to the last.
    ScreenLogbook(const ScreenReading& reading, const test::ScratchFolder& folder, double closingTime);

    // The median of the figure over the glances in that span.
    double medianBetween(double from, double to, double Glance::*figure) const;

    // Whether the seat was in a game at that moment, from its start to its attract again.
    bool playing(int seat, double time) const;

    int coinsDuringAGame(const Customers& customers) const;

    // The boards' free memory at the last glance as at the first.
    void expectBoardMemoryAsItBegan() const;

    std::vector<Glance> glances;
    std::array<std::vector<Visit>, kSeats> visits;  // those over by closing time
    std::vector<std::string> printed;               // each message once, as it first appeared
    double longestVisit = 0;

private:
    void follow(int seat);
    void readMessages();

    const ScreenReading& reading_;
    std::array<std::optional<Visit>, kSeats> open_;
};

}  // namespace day
