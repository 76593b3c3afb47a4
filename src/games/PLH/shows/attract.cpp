#include "games/PLH/shows/attract.h"

namespace plh {

void UpdateAttract() {}

}  // namespace plh
