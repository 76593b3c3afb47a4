// Coins, the two start buttons and the games they start, on this PC, the link's slave and the camera machine.
#pragma once

#include "qrctypes.h"

namespace plh {

void StartSingleGame(INT32 unit);
void StartNetworkGame();
void StartRemoteGame(INT32 gameNumber, INT32 network);
void StartCameraGame(INT32 gameNumber, INT32 network);
void SetPlayersIn(UINT32 playerIn);

}  // namespace plh
