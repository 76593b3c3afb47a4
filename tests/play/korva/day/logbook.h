// What the operator's screen tells of a day of KORVA; see tests/play/day/screen_logbook.h.
#pragma once

#include "tests/play/day/screen_logbook.h"

namespace korva_day {

using day::Glance;
using day::kGlanceInterval;
using day::kSeats;

void addGlances(day::Day& day);

struct Pace {
    double passRate, frameRate;  // the medians
};

struct Logbook : day::ScreenLogbook {
    Logbook(const test::ScratchFolder& folder, double closingTime);

    Pace paceBetween(double from, double to) const {
        return {medianBetween(from, to, &Glance::passRate), medianBetween(from, to, &Glance::frameRate)};
    }

    int tutorialsTaken = 0, tutorialsDeclined = 0, initialsEntered = 0;
};

}  // namespace korva_day
