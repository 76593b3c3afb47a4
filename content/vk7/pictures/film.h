// The attract film: the wyvorn comes home, the raiders are introduced, and one of them gets away with an egg.
#pragma once

#include "content/kit/output/output.h"

namespace pictures {

void saveFilm(kit::Output& out);

}  // namespace pictures
