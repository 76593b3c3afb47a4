// The pod's table of the twenty best scores, each with three initials, and the entry of a rider's initials on a
// ring of letters that turns under the stick, after a ride whose score beats the last row.
#pragma once

#include <array>
#include <string_view>

#include "games/KORVA/core/game.h"

namespace korva {

inline constexpr int kHiscoreRows = 20;
inline constexpr int kInitials = 3;

// The symbols of the ring are the numbers of their glyphs: 0 to 25 the letters, then two more that a row may hold,
// and two that only steer the entry.
inline constexpr INT16 kSymbolHyphen = 26;
inline constexpr INT16 kSymbolBlank = 27;  // an initial not entered
inline constexpr INT16 kSymbolDelete = 28;
inline constexpr INT16 kSymbolEnd = 29;
inline constexpr int kRingSymbols = 30;

struct HISCOREROW {
    INT32 score = 0;
    std::array<INT16, kInitials> letter{kSymbolBlank, kSymbolBlank, kSymbolBlank};
};

inline std::array<HISCOREROW, kHiscoreRows> hiscore_table{};  // row 0 the best
inline INT16 hiscore_loaded = 0;                              // a table file has been read whole

inline constexpr std::string_view kHiscoreFile = "runfiles\\hiscores.dbs";
inline constexpr std::string_view kDefaultNamesFile = "runfiles\\defnames.dbs";

void HI_load(std::string_view name);  // a fault in the file is fatal
void HI_save();

// Where a score would go in the table: the row below every row that it doesn't beat, or kHiscoreRows.
int HI_row_for(INT32 score);
void HI_insert(INT32 score, const std::array<INT16, kInitials>& letters);

INT16 HI_enter_init(INT32 game, INT32 score);  // 1 when the score qualifies and the entry has begun
INT16 HI_enter_process(INT32 game);            // 1 while it runs; 0 once the row is in the table

}  // namespace korva
