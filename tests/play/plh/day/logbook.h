// What the operator's screen tells of a day of PELICAN HEIST, glance by glance.
#pragma once

#include <optional>
#include <string>

#include "tests/play/day/day.h"

namespace plh_day {

using day::kSeats;

inline constexpr double kGlanceInterval = 5;
inline constexpr int kRecords = 2;  // the games that the screen shows

// One file of the operator's screen.
struct Glance {
    struct Game {
        std::string mode;  // as the screen names it: ATTRACT, INDUCTION, PLAYING LEVEL, GAME OVER ...
        int level;
        std::string players;  // a digit for each of the four seats, 1 for a seat in the game
    };
    double time;
    std::array<Game, kRecords> games;
    double frameRate;                   // frames a second
    long pixFree, soundFree, dosFree;   // bytes of the boards' memory, and of the PC's
    std::vector<std::string> messages;  // the message window's rows, from its top
};

struct Logbook : day::Takings {
    // Reads the glances in order, from the first to the last.
    Logbook(const test::ScratchFolder& folder, double closingTime);

    // The median frame rate of the glances in that span.
    double frameRateBetween(double from, double to) const;

    // Whether the seat was in a game at that moment, from its start to its attract again.
    bool playing(int seat, double time) const;

    std::vector<Glance> glances;
    int gamesOver = 0;
    double longestVisit = 0;

private:
    void follow(const Glance& glance, int seat);
    void readMessages(const Glance& glance, const Glance* before);

    struct Visit {
        double start;
        bool shared = false, ending = false;
    };
    std::array<std::optional<Visit>, kSeats> visits_;
    std::array<std::vector<std::pair<double, double>>, kSeats> spans_;
};

}  // namespace plh_day
