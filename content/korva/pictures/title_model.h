// The game's name as a solid, which spins in front of the viewer at the start of attract.
#pragma once

#include "content/kit/output/output.h"

namespace pictures {

void saveTitleModel(kit::Output& out);

}  // namespace pictures
