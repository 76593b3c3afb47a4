// The pick-up icons of a seat, left of the middle of its screen: the shield, whose top is cut away as its 8 s run
// out, and the power gun, which blinks through its last 6 of 15 s. Each runs from a pick-up until its time is out.
#pragma once

#include "games/KORVA/core/game.h"
#include "games/KORVA/core/game_object.h"

namespace korva {

namespace icon {
inline constexpr FLOAT32 kShieldTime = 8, kPowerTime = 15;  // seconds
inline constexpr FLOAT32 kShieldFrame = 0.2f, kPowerFrame = 0.1f, kBlink = 0.2f;
inline constexpr FLOAT32 kBlinkFrom = 6;                      // seconds left
inline constexpr int kLeftOfCentre = 150, kBelowCentre = 40;  // pixels, of the top left corner
inline constexpr int kHeight = 64;                            // pixels of a shield frame
}  // namespace icon

struct ICON {
    GAMEOBJ object{};
    FLOAT32 time_left = 0;  // seconds
    INT16 frame = 0;
    FLOAT32 frame_timer = 0;
    FLOAT32 blink_timer = 0;
};

// By channel, the game's seat.
inline PerSeat<ICON> shield_icon{};
inline PerSeat<ICON> power_icon{};

// A second pick-up of a kind starts its time again.
void ICON_shield_show(INT16 game);
void ICON_shield_process(INT16 game);
void ICON_shield_free(INT16 game);
void ICON_power_show(INT16 game);
void ICON_power_process(INT16 game);
void ICON_power_free(INT16 game);

}  // namespace korva
