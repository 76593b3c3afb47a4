// How many games each seat has started, and how many of them in free play: the totals, kept on the disk across
// runs, and the counts of this run. The operator reads them on a panel on both headsets.
#pragma once

#include <string_view>

#include "games/KORVA/core/game.h"

namespace korva {

inline PerSeat<UINT32> stats_games{};
inline PerSeat<UINT32> stats_free_games{};
inline PerSeat<UINT32> run_games{};
inline PerSeat<UINT32> run_free_games{};
inline INT16 stats_showing = 0;
inline INT16 flic_playing = 0;  // a film clip has the headsets

inline constexpr std::string_view kStatsFile = "runfiles\\stats.dbs";

void STATS_load();
void STATS_count_game(INT32 game);
INT32 STATS_check_gesture();  // 1 when a rider asks for the panel in this pass
void STATS_show();            // runs frames of its own until the panel goes

}  // namespace korva
