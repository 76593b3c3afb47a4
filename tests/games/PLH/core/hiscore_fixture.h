// A full high-score table for the tests that rank scores into one: ten names, 15000 down to 2000.
#pragma once

#include <array>

#include "games/PLH/core/hiscores.h"

namespace plh {

using HiscoreFixtureTable = std::array<HiscoreEntry, kHiscoreEntries>;

inline constexpr HiscoreFixtureTable kFixtureHiscores{{{{'O', 'R', 'V', 0}, 15000},
                                                       {{'J', 'I', 'M', 0}, 14000},
                                                       {{'E', 'D', 'Y', 0}, 13000},
                                                       {{'H', 'O', 'G', 0}, 12000},
                                                       {{'C', 'L', 'A', 0}, 11000},
                                                       {{'P', 'E', 'L', 0}, 10000},
                                                       {{'V', 'L', 'T', 0}, 8500},
                                                       {{'B', 'N', 'K', 0}, 6000},
                                                       {{'C', 'S', 'H', 0}, 4000},
                                                       {{'L', 'O', 'T', 0}, 2000}}};

}  // namespace plh
