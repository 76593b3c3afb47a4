// Stand-ins for what the enemy module will define, so that the program links meanwhile. It deletes them from
// here.
#include "games/PLH/play/enemies.h"

namespace plh {

void AI_Control() {}
INT32 PlayerFacesTarget(INT32) { return 0; }

}  // namespace plh
