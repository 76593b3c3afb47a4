// A plan of each level for the contact sheets: its floors, walls, doors and what stands where.
#pragma once

#include <span>

#include "content/kit/output/output.h"
#include "content/plh/levels/design/plan.h"

namespace heist {

void previewLevel(kit::Output& out, const LevelPlan& plan, std::span<const plh::LevelRecord> records);

}  // namespace heist
