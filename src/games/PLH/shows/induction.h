// The start room: the host Orvel, the beginner's lesson and the way into level 1.
#pragma once

#include "qrctypes.h"

namespace plh {

void UpdateInduction(INT32 seat);
void SendInductionState();

}  // namespace plh
