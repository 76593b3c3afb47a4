// The four crew and the bank's guards, a model to each part of a body. Each part hangs from its joint at its
// origin: limbs run down -z, faces and feet look along +y.
#pragma once

#include "content/kit/output/output.h"

namespace models {

void saveCrew(kit::Output& out);
void saveGuards(kit::Output& out);

}  // namespace models
