// What the operator's screen tells of a day of PELICAN HEIST; see tests/play/day/screen_logbook.h.
#pragma once

#include "tests/play/day/screen_logbook.h"

namespace plh_day {

using day::Glance;
using day::kGlanceInterval;
using day::kSeats;

struct Logbook : day::ScreenLogbook {
    Logbook(const test::ScratchFolder& folder, double closingTime);

    double frameRateBetween(double from, double to) const { return medianBetween(from, to, &Glance::frameRate); }

    int gamesOver = 0;
};

}  // namespace plh_day
