// The film clips of attract, with the list that names them and each one's file of sound cues: the ride into the
// cave, the keep under the storm, and the dragon of the deep.
#pragma once

#include "content/kit/output/output.h"

namespace pictures {

void saveFilms(kit::Output& out);

}  // namespace pictures
