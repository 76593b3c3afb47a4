// Attract mode on each display unit that no game holds, once a pass of the main loop, with the high-score table
// read at start-up. Its pictures and letters are flat bitmap models in view slots of their own.
#pragma once

#include <array>

#include "games/PLH/core/program.h"
#include "qrctypes.h"

namespace plh {

void InitIntro();
void UpdateAttract();

// The memory report that each new title shows among the diagnostics; the program sets it.
inline void (*AttractMemoryReport)() = nullptr;

// Of a unit's start lights: light 1 "Solo", light 2 "Link".
enum LightState : INT32 { LightOff = 0, LightOn = 1, LightFlashing = 2 };
inline std::array<std::array<INT32, 2>, kUnits> Lights{};  // the last state sent, by unit and light - 1
// hw is the unit + 1. Only a change reaches the control board.
void SetLights(UINT32 hw, INT32 light, INT32 state);

// The 76 text slots: the high-score rows, the page heading and the credit prompt.
inline constexpr INT32 kHiscoreSlot = 0, kHeadingSlot = 46, kPromptSlot = 57, kTextSlots = 76;
enum TextAlign : INT32 { AlignLeft, AlignCentre, AlignRight };
enum TextGroup : UINT32 { CreditPromptText = 1, HiscoreRowText = 2, HeadingText = 4 };
// Letters on a 16-pixel grid from the first slot on; a space keeps its slot and its place. Characters that would
// run past the last slot are left out. Returns the number of characters of the text.
INT32 DrawAttractText(INT32 x, INT32 y, const char* text, INT32 align, INT32 firstSlot, INT32 unit);
void HideAttractText(UINT32 groups, INT32 unit);

// For the frame renderer: true while a film holds both units' pictures, and for each frame of it.
bool AttractFlicOpen();
void ShowAttractFlicFrame();
// True while a unit's demo game is between its title and its high scores, when nothing is rendered.
bool AttractHoldsFrame();

}  // namespace plh
