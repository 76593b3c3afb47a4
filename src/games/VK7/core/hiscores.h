// The hi-score tables, and the file that keeps the first.
#pragma once

#include <array>

#include "qrctypes.h"

namespace vk7 {

// 0 to 25 are A to Z and 26 is a dash; a code is also its glyph's index in charBlits.
using Letter = INT16;
inline constexpr Letter kNoLetter = 27;  // shows as a full stop
inline constexpr int kLetterCount = 28;

struct HiScore {
    std::array<Letter, 3> letters{kNoLetter, kNoLetter, kNoLetter};
    INT32 score = 0;

    bool operator==(const HiScore&) const = default;
};

inline constexpr int kHiScoreRows = 20;
using HiScoreTable = std::array<HiScore, kHiScoreRows>;

// Best first. The first table is the game's; the second is only passed from pod to pod.
extern std::array<HiScoreTable, 2> hiScoreTables;

// What is being entered: on this pod's two seats, then on the other's.
inline std::array<HiScore, 4> hiScoreEntries{};

inline bool HISCORE_qualifies(INT32 score) { return score > hiScoreTables[0].back().score; }

// Merges an entry into the table and saves that. A slave also sends the entry to its master.
void HISCORE_insert(int entry);

void HISCORE_read();
void HISCORE_write();

}  // namespace vk7
