// The ride: a cart placed at the start of its stage, its step along the track each pass, the walk from aim point
// to aim point and section to section, the two carts of a game bumping and seeing each other, what a cart does on
// entering a section or leaving a stage, the ride events it is sent, and its pose, gaze and beams.
#pragma once

#include "games/KORVA/core/cart.h"
#include "games/KORVA/play/ride_outside.h"

namespace korva {

// The ride's constants, in world units and seconds.
namespace ride {
inline constexpr FLOAT32 kRiderHeight = 200;  // of the rider point over the track, along the cart's up
inline constexpr FLOAT32 kSlope = -6000;      // acceleration, times the sine of the pitch
inline constexpr FLOAT32 kStick = 30;         // acceleration, times the stick's y
inline constexpr FLOAT32 kFriction = 500;
inline constexpr FLOAT32 kStickTop = 12000;    // the stick drives the cart no faster
inline constexpr FLOAT32 kDoubleBelow = 3000;  // the stick counts twice below this speed, pushed 120 or more
inline constexpr INT8 kDoubleStick = 120;
inline constexpr INT8 kBrake = -50;
inline constexpr INT8 kFullStick = 127;
inline constexpr INT8 kDigitalForward = 20, kDigitalBack = -40;  // beyond these an SV console's stick is full
inline constexpr FLOAT32 kTopSpeed = 15000;
inline constexpr FLOAT32 kLeastFlyingSpeed = 8000;  // on the last stage and on jumps after the first stage
inline constexpr FLOAT32 kReachShort = 50;          // an aim point counts as reached this much short of it
inline constexpr FLOAT32 kPace = 12000, kPaceStep = 2000, kPaceLow = 3000, kPaceHigh = 18000, kPaceBehindQuake = 6000;
inline constexpr FLOAT32 kDrivenAcceleration = 3600;
inline constexpr FLOAT32 kBumpBox = 1500;  // half the side of the cube about the rider point
}  // namespace ride

// Places the cart at the start of its stage's track. Full also starts its score, time, speed, sounds and timers
// afresh and defines its parts: the sum of those definitions is negative when a part got no model slot.
INT32 CART_init(CART* cart, INT16 full);
INT32 CART_define_parts(CART* cart);  // those not yet defined, in the colour of the cart's rider

// The ride of one cart taken on by another, which then has 999 s of time.
void CART_copy_ride(const CART* source, CART* destination);

// When one rider of a game of both seats finishes: each game takes its own records again, and the finished
// rider's cart rides on beside the other as a driven cart.
void CART_unlink(INT32 game);

// Once a pass in play for each of the pod's games (game 0 on a camera build).
void CART_process(INT32 game);

// The track steps of a rider's cart and a driven one; each answers what its last aim point step reached.
INT16 CART_step_human(INT32 game, INT32 slot);
INT16 CART_step_driven(INT32 game, INT32 slot);
INT16 CART_step_partner(INT32 game, INT32 slot);  // of a cart that mirrors the rider of the paired game
// A camera build's carts of the followed game: its rider, and a cart that the followed pod drives.
INT16 CART_step_watched(INT32 game, INT32 slot);
INT16 CART_step_watched_driven(INT32 game, INT32 slot);

// Puts a mirrored cart back on the section and aim point that its sender reported, when that section is the
// cart's own, the one before or the one after; otherwise it stays where it is.
void CART_resync(CART* cart);
inline constexpr UINT32 kMirrorMarkRow = 27;  // of the operator's screen, where the marks of a resync stand

// kSameSection, kNewSection or kEndOfTrack.
INT16 CART_next_aim_point(CART* cart);

void CART_bump(INT32 game, INT32 slot);
void CART_show_pair(INT32 game);

// The ride steps of modes 1 and 2, with their section entries, stage changes and wheel sounds.
void CART_ride_human(INT32 game, INT32 slot);
void CART_ride_driven(INT32 game, INT32 slot);
void CART_ride_partner(INT32 game, INT32 slot);  // mode 5: its section entries meet dormant enemies
void CART_ride_watched(INT32 game, INT32 slot);  // a camera build shows the enemies that the followed cart meets
void CART_ride_watched_driven(INT32 game, INT32 slot);

// The camera build follows the game's other cart: the track, enemies and carts of its stage are shown, and the
// caption names its rider.
void CAMERA_swap_cart();
void CART_ride_event(INT32 game, INT32 slot);

// After the views of a rendered frame: each cart's drawing order in its game's view.
void CART_set_priority(INT32 game);

// The figure's parts where the ride put the cart, the rider's gaze, and the gun beams.
void CART_pose(CART* cart);

void SEAT_flash_red(INT32 slot);

// The stage of play: shown and populated at the start, moved on when a cart leaves its stage, taken away at the end.
void TRACK_create_baddies(INT32 game);
void TRACK_next_stage(INT32 game, INT32 slot);
void TRACK_remove_stage(INT32 game);

// Per seat.
inline PerSeat<INT16> hit_cry{};
inline PerSeat<FLOAT32> idle_time{};
inline PerSeat<INT8> player_sound_slot{kNoSound, kNoSound};
inline PerSeat<FLOAT32> player_sound_end{};
inline PerSeat<GAMEOBJ> first_stage_obj{};

inline constexpr std::array<std::array<UINT8, 3>, 8> rider_colour = {{
    {255, 0, 0},
    {0, 255, 0},
    {0, 0, 255},
    {255, 255, 0},
    {255, 0, 0},
    {0, 255, 0},
    {0, 0, 255},
    {255, 255, 0},
}};

// The stage's announcement, by stage number.
inline constexpr std::array<int, 7> stage_sound = {97, 98, 100, 100, 102, 99, 101};

}  // namespace korva
