// Choosing a character in the start room, by pointing at one of the four and firing.
#pragma once

#include "qrctypes.h"

namespace plh {

// A choice made on the other PC.
void SelectCharacter(INT32 seat, INT32 character);
void SelectCharacterScreen(INT32 seat);
void ResetSelect(INT32 seat);
void BuildSelectBodies();

}  // namespace plh
