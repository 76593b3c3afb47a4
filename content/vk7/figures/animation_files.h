// The two skeletons (.dbs) and every animation (.anm), in the text that the game reads.
#pragma once

#include "content/kit/output/output.h"

namespace figures {

void saveSkeletons(kit::Output& out);
void saveAnimations(kit::Output& out);

}  // namespace figures
