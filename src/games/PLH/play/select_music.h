// The music of the start room and the scoreboard, kept in a slot of each active seat.
#pragma once

#include "qrctypes.h"

namespace plh {

void StartSelectMusic(INT32 seat);  // -1 every seat
void StopSelectMusic(INT32 seat);

}  // namespace plh
