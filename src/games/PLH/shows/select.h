// Choosing a character in the start room, by pointing at one of the four and firing.
#pragma once

#include "matrix.h"
#include "qrctypes.h"

namespace plh {

// A choice made on the other PC.
void SelectCharacter(INT32 seat, INT32 character);
void SelectCharacterScreen(INT32 seat);
void ResetSelect(INT32 seat);
void BuildSelectBodies();
// 1 from ResetSelect until the seat's character has been presented.
INT32 SelectRunning(INT32 seat);
// A seat still choosing when its time is up is given the position it points at if that is free, else the first
// free one.
void SelectAtDeadline(INT32 seat);

// Moves `from` a whole step towards `to` into `out`; 1 when less than a step was left (the walk has arrived).
INT32 MoveTowards(const QRCVEC& from, const QRCVEC& to, QRCVEC& out, FLOAT32 step);
// The select position 0 to 3 that the gun points at, from the hand's azimuth less the head's: 0 far to the left.
INT32 PointedSelectPosition(FLOAT32 handLessHead);

}  // namespace plh
