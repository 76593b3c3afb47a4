// The eight films of attract, as FLC files in fli\: the bank at night, the crew getting in, Orvel, the vault, the
// long corridor and the name of the game.
#pragma once

#include "content/kit/output/output.h"

namespace pictures {

void saveFilms(kit::Output& out);

}  // namespace pictures
