// Stand-ins for what the attract and credit modules will define, so that the program links
// meanwhile. Each module deletes its own from here.
#include "games/PLH/shows/attract.h"
#include "games/PLH/shows/credits.h"

namespace plh {

void InitIntro() {}

void StartSingleGame(INT32) {}
void StartNetworkGame() {}
void StartRemoteGame(INT32, INT32) {}
void StartCameraGame(INT32, INT32) {}
void SetPlayersIn(UINT32) {}

}  // namespace plh
