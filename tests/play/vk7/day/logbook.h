// What the operator's screen tells of a day. The game prints no times, so the operator asks for the number of games at
// regular intervals, and the answers date the lines between them.
#pragma once

#include <string>

#include "tests/play/day/day.h"

namespace day {

inline constexpr double kRollCallInterval = 10;

void addRollCalls(Day& day);

struct Pace {
    double statusLinesASecond;  // one for every fifth picture
    double frameRate;           // by the game's own timer, which sets the speed of all that moves; the median
};

struct Logbook : Takings {
    struct Status {
        double time, frameRate;
    };

    // Reads from the first roll call to the last.
    explicit Logbook(const std::string& output);

    Pace paceBetween(double from, double to) const;

    std::vector<Status> statuses;

private:
    void read(const std::string& line, double time);
};

}  // namespace day
