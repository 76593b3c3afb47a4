// The baddies along the track: enemies, obstacles, track furniture, pick-ups and the earthquake. Each is a BADDY
// that owns the display objects of its figure's parts and runs a small state machine of its kind; the records of
// a game hang in one list, newest first, and the ids that a stage has used up are kept so that they are not made
// again when the stage is ridden again.
#pragma once

#include <array>

#include "games/KORVA/core/game.h"
#include "games/KORVA/core/game_object.h"
#include "games/KORVA/defs/baddies.h"
#include "games/KORVA/defs/world.h"
#include "matrix.h"

namespace korva {

inline constexpr int kBaddyParts = 20;
inline constexpr int kUsedBaddies = 50;  // a stage's list; the last entry takes what would overflow it

// The figure's pose fields lie among the baddy's own, in the order that the pose reads them.
struct BADDY {
    INT32 id = 0;  // of the placement that made it
    std::array<GAMEOBJ, kBaddyParts> part{};
    INT16 dormant = 0;   // made for no channel, and shown nowhere yet
    INT16 active = 0;    // 0 once it died or was used up; it stays in the list until it is removed
    INT8 side_mask = 0;  // bit 0: it acts on carts on track side 0; bit 1: on side 1
    INT8 mode = 0;
    INT8 last_mode = 0;  // whose entry step ran last
    FLOAT32 anim_frame = 0;
    FLOAT32 anim_speed = 0;  // negative plays backwards
    FLOAT32 timer = 0;       // seconds
    QRCVEC position{};       // z is up
    FLOAT32 param_a = 0, param_b = 0, damage = 0;
    QRCVEC home{};
    FLOAT32 speed = 0;    // units a second
    FLOAT32 heading = 0;  // radians about the vertical
    FLOAT32 prev_heading = 0;
    QRCVEC prev_position{};
    QRCVEC frame_offset{};  // the animation's, turned by the heading
    QRCVEC prev_frame_offset{};
    INT8 anim = 0;
    INT8 stage = 0;
    INT8 prev_anim = 0;
    INT8 prev_frame = 0;
    INT8 part_count = 0;
    INT8 priority = 0;
    INT8 game = 0;
    INT8 seat = 0;
    INT8 route = 0;
    INT8 waypoint = 0;
    std::array<INT8, kSeats> sound_slot{-1, -1};  // by sound card
    std::array<FLOAT32, kSeats> sound_end{};      // on the sound clock
    UINT8 mantype = 0;                            // the BaddyKind, and the figure that its parts wear
    BADDY* next = nullptr;

    BaddyKind kind() const { return static_cast<BaddyKind>(mantype); }
    bool actsOnSide(int side) const { return (side_mask & (1 << side)) != 0; }
};

inline PerGame<BADDY*> baddy_list{};    // a game that both seats ride keeps its baddies in first_game's
inline BADDY* current_baddy = nullptr;  // whose process runs

inline std::array<std::array<std::array<INT32, kUsedBaddies>, kMaxStages>, kGames> used_baddy_id{};
inline std::array<std::array<INT16, kMaxStages>, kGames> used_baddy_count{};

// Whether the id is among the used ones of the game's stage; a stage out of range has none.
bool BADDY_is_used(int game, int stage, INT32 id);
// Empties the used lists of the game's stages, from the first to the last that the track has.
void BADDY_clear_used(INT32 game);
// Baddies of the new game's list that still name the old game are handed to the new one.
void BADDY_reassign_game(INT32 oldGame, INT32 newGame);

// Turns `current` toward `target` by at most `rate` radians a second, the short way round; the answer lies in
// -pi .. pi.
FLOAT32 ANGLE_approach(FLOAT32 current, FLOAT32 target, FLOAT32 rate);

}  // namespace korva
