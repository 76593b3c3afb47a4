// The figures' types and animations, loaded once at start-up, and the posing of a figure for its frame.
#pragma once

#include <string_view>

#include "games/KORVA/core/figure.h"
#include "games/KORVA/defs/files.h"

namespace korva {

void ANIM_load_all();  // a file that ends early, or holds what no figure can be, ends the program
INT32 ANIM_load_mantype(std::string_view name);  // 0, or negative when the file is cut short or unfit
INT32 ANIM_load_anim(std::string_view name);

// What a pose answers.
inline constexpr INT8 kPosed = 0;
inline constexpr INT8 kWrapped = 2;  // posed, and the frame went round past an end
inline constexpr INT8 kNotPosed = -1;

// Turns the figure by its heading. Only what changed is sent.
INT8 ANIM_set_pose(FIGURE* figure);
// Turns the figure by an orientation in place of the heading, and sends every part.
INT8 ANIM_set_pose2(FIGURE* figure, const QRCMAT* orientation);

// A loaded figure type, or none.
const MANTYPE* ANIM_mantype(int number);

}  // namespace korva
