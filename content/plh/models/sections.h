// The rooms and tunnels, one model to a kind of section, walled as the sections' table says.
#pragma once

#include "content/kit/output/output.h"

namespace models {

void saveSections(kit::Output& out);

}  // namespace models
