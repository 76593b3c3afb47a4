// The public of an arcade, made up from a seed: they come alone or in pairs, pay, and then do anything at all with the
// controls, or nothing. Times are seconds from opening.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "tests/play/vk7/steps/steps.h"

namespace day {

inline constexpr int kSeats = 2;

inline constexpr double kLongestHesitation = 20;  // before the start button is tried again

// From the moment a paid seat is free until it is free again, if every time limit of the game runs out.
inline constexpr double kLongestVisit = 400;

using Times = std::vector<double>;
using Timetable = std::multimap<double, steps::Script>;  // none of its entries may wait

struct Customers {
    Timetable actions;
    std::array<Times, kSeats> coins;
};

// Nobody pays for a game that might not be over by closing time.
Customers inventCustomers(unsigned seed, double closingTime);

steps::Script scriptOf(const Timetable& timetable);

}  // namespace day
