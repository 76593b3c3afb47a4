// Stand-ins for what the attract, credit, induction and select modules will define, so that the program links
// meanwhile. Each module deletes its own from here.
#include "games/PLH/shows/attract.h"
#include "games/PLH/shows/credits.h"
#include "games/PLH/shows/induction.h"
#include "games/PLH/shows/select.h"

namespace plh {

void InitIntro() {}

void StartSingleGame(INT32) {}
void StartNetworkGame() {}
void StartRemoteGame(INT32, INT32) {}
void StartCameraGame(INT32, INT32) {}
void SetPlayersIn(UINT32) {}

void UpdateInduction(INT32) {}
void SendInductionState() {}

void SelectCharacter(INT32, INT32) {}
void SelectCharacterScreen(INT32) {}
void ResetSelect(INT32) {}
void BuildSelectBodies() {}

}  // namespace plh
