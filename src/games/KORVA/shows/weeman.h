// The weeman: the little rider figure in a cart that nobody at this pod rides, the game's own driven cart, the
// other seat's cart of a game that both seats ride, the carts of the attract ride and every cart of a camera
// build. It sits 650 units over its cart, turns with it, and plays short animations as the cart turns, climbs or
// plunges, and when a rock starts to fall near it.
#pragma once

#include "games/KORVA/core/figure.h"
#include "games/KORVA/core/game.h"
#include "games/KORVA/defs/figures.h"

namespace korva {

inline constexpr UINT8 kWeemanFigure = figure::kWeeman;

// The animations of the weeman's figure, by what they show in the ride.
enum WeemanAnim : INT8 {
    kWeemanWatch = anim::kWeemanWatch,
    kWeemanStartled = anim::kWeemanDuck,  // also where the attract ride's weeman ends up
    kWeemanLeanLeft = anim::kWeemanLeanLeft,
    kWeemanLeanRight = anim::kWeemanLeanRight,
    kWeemanDive = anim::kWeemanLeanBack,
    kWeemanClimb = anim::kWeemanLeanForward,
};

enum WeemanMode : INT8 {
    kWeemanWatching = 0,
    kWeemanTurnLeft = 1,
    kWeemanTurnRight = 2,
    kWeemanRock = 3,  // a falling rock near its cart
    kWeemanAttract = 5,
    kWeemanDiving = 6,
    kWeemanClimbing = 7,
};

struct WEEMAN {
    FIGURE figure{};
    INT16 active = 0;
    INT8 mode = 0;
    INT8 last_mode = 0;   // whose entry step ran last
    FLOAT32 timer = 0;    // seconds of a hold, counted down, or of the attract idle, counted up
    FLOAT32 param_a = 0;  // the speed of the next turn animation
    FLOAT32 param_b = 0;  // the slope of the last lean; 0 while a lean can start
    INT8 part_count = 0;
    INT8 priority = 0;
    INT8 seat = 0;  // the cart slot
    PerSeat<INT8> sound_slot{-1, -1};
    PerSeat<FLOAT32> sound_end{};
};

inline std::array<std::array<WEEMAN, kCartSlots>, kGames> weeman{};
inline PerGame<QRCMAT> weeman_pose{};  // the rotation of the cart last posed, for both weemen of the game

// The game number and the cart slot. A weeman whose parts get no model slot ends the program.
void WEEMAN_make(INT16 game, INT16 slot);
void WEEMAN_process(INT16 game, INT16 slot);
void WEEMAN_show(INT16 game, INT16 slot, INT8 channel);  // the channel as OBJ_show takes it: a game number
void WEEMAN_hide(INT16 game, INT16 slot, INT8 channel);
void WEEMAN_free(INT16 game, INT16 slot);
void WEEMAN_set_priority(INT16 game, INT16 slot);
// A rock that starts to fall near the slot's cart startles a weeman that is only watching.
void WEEMAN_look_up(INT16 game, INT16 slot);

}  // namespace korva
