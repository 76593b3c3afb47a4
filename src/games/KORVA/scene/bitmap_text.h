// Words on the headsets, a letter bitmap and its black shadow for each character. A line rolls in on a wheel
// from the left, each letter flies to its place, and three seconds after the last has landed they all fly off.
#pragma once

#include <array>
#include <string_view>

#include "games/KORVA/core/game.h"
#include "games/KORVA/core/game_object.h"

namespace korva {

inline constexpr int kTextSlots = 95;

struct TEXTSLOT {
    GAMEOBJ letter;  // its exact position is in its model's position row, its state in `spare`
    GAMEOBJ shadow;
};

struct TEXTPOS {
    INT16 x, y;  // pixels; from the screen centre, as TEXT_show stores them
};

// The slots double as the film player's work space while a clip plays: no text is shown then.
inline PerSeat<std::array<TEXTSLOT, kTextSlots>> text_slot{};
inline PerGame<std::array<TEXTPOS, kTextSlots>> text_pos{};
inline PerGame<INT16> text_count{};

struct TEXTWHEEL {
    FLOAT32 x, y;      // its centre, in pixels
    FLOAT32 angle;     // radians
    FLOAT32 holdTime;  // seconds since the last letter landed
};
inline PerGame<TEXTWHEEL> text_wheel{};
inline PerGame<FLOAT32> text_speed{1, 1, 1, 1};

// Lays the line out from the first slot on, defined and shown but not yet placed; answers the next free slot.
// Blanks take no slot. A character with no glyph is spaced as a blank.
INT16 TEXT_show(INT32 game, INT16 y, INT16 first, std::string_view text);

// Once a frame, after TEXT_show has placed at least one letter. -1 on the pass that frees the last letter.
INT16 TEXT_animate(INT32 game);

void TEXT_free_all(INT32 game);

}  // namespace korva
