// What the operator's screen tells of a day of KORVA. The game prints no times and keeps its messages on the screen
// alone, so the screen is written to a file at regular intervals, and each file dates what has changed since the one
// before.
#pragma once

#include <optional>
#include <string>

#include "tests/play/day/day.h"

namespace korva_day {

using day::kSeats;

inline constexpr double kGlanceInterval = 5;

void addGlances(day::Day& day);

// One file of the operator's screen.
struct Glance {
    double time;
    std::array<std::string, kSeats> modes;  // as the status screen names them: ATTRACT_MODE, PLAY_GAME ...
    double passRate, frameRate;             // a second, by the game's own timer, which sets the speed of all that moves
    long pixFree, soundFree;                // bytes of the boards' memory
    std::vector<std::string> messages;      // the message window's rows, from its top
};

struct Pace {
    double passRate, frameRate;  // the medians
};

struct Logbook : day::Takings {
    // Reads the glances in order, from the first to the last.
    Logbook(const test::ScratchFolder& folder, double closingTime);

    Pace paceBetween(double from, double to) const;

    // Whether the seat was in a game at that moment, from its start to its attract again.
    bool playing(int seat, double time) const;

    std::vector<Glance> glances;
    int tutorialsTaken = 0, tutorialsDeclined = 0, initialsEntered = 0;
    double longestVisit = 0;

private:
    void follow(const Glance& glance, int seat);
    void readMessages(const Glance& glance, const Glance* before);

    struct Visit {
        double start;
        bool tutorial = false, playing = false, ending = false, initials = false;
    };
    std::array<std::optional<Visit>, kSeats> visits_;
    std::array<std::vector<std::pair<double, double>>, kSeats> spans_;
};

}  // namespace korva_day
