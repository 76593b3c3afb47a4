// A level as its designer draws it: two plans of the 25 x 25 cells side by side, the floor on the left and
// what stands on it on the right, north (+y) at the top. The floor plan says what kind of place each cell is,
// and the level's sections are fitted to it: each cell opens towards its neighbours and is walled elsewhere.
//
//   floor    .  nothing          R  a room       T  a duct (full tunnel)     O  an office corridor
//            D  a door, its passage between the two neighbours that have floor
//   things   1 to 4  a seat's start        r y b g  a seat's own target (red, yellow, blue, green)
//            c  a common target            $  the vault
//            M F S B  a mech, a flyer, a spinner, a bat
//            o  a coin      x  a crate      k  a camera      l  a laser      n  a balloon
//            p  a pipe ending
//
// A target, pipe ending or laser goes on a wall of its cell, facing back into the open; the seats' arrows are
// laid along their routes by themselves.
#pragma once

#include <string_view>
#include <vector>

#include "games/PLH/defs/level_records.h"

namespace heist {

struct LevelPlan {
    int level;
    std::string_view title;  // for the previews and the messages
    std::string_view plans;  // 25 lines of 25 + 1 + 25 characters, gy 24 first
};

// The eight levels, 0 the start room.
const std::vector<LevelPlan>& levelPlans();

// The level's records, ended by the record of kind -1. A plan that cannot be built stops the build, naming the
// level and the cell.
std::vector<plh::LevelRecord> recordsOf(const LevelPlan& plan);

}  // namespace heist
