// The high-score table as runfiles\hiscores.bin keeps it, and the table that the game starts from and ships.
#pragma once

#include <array>
#include <cstddef>

namespace plh {

inline constexpr int kHiscoreEntries = 10;
inline constexpr std::size_t kHiscoreNameBytes = 4;  // three initials and a 0
inline constexpr std::size_t kHiscoreFileBytes = kHiscoreEntries * (kHiscoreNameBytes + 4);

struct BuiltInScore {
    char initials[kHiscoreNameBytes];
    int score;
};

inline constexpr std::array<BuiltInScore, kHiscoreEntries> kBuiltInScores{{
    {"ORV", 15000},
    {"JIM", 14000},
    {"EDY", 13000},
    {"HOG", 12000},
    {"CLA", 11000},
    {"PEL", 10000},
    {"VLT", 8500},
    {"BNK", 6000},
    {"CSH", 4000},
    {"LOT", 2000},
}};

}  // namespace plh
