// Stand-ins for what the attract, credit, induction and select modules will define, so that the program links
// meanwhile. Each module deletes its own from here.
#include "games/PLH/shows/induction.h"
#include "games/PLH/shows/select.h"

namespace plh {

void UpdateInduction(INT32) {}
void SendInductionState() {}

void SelectCharacter(INT32, INT32) {}
void SelectCharacterScreen(INT32) {}
void ResetSelect(INT32) {}
void BuildSelectBodies() {}

}  // namespace plh
