#include "games/PLH/world/placement.h"

#include "games/PLH/core/fatal.h"
#include "games/PLH/core/messages.h"

namespace plh {

int PlaceModel(World& world, const Placement& placement) {
    if (static_cast<int>(world.Models.size()) >= kModelEntries) {
        DebugPrint("\n\a\a\aError - Model limit reached.\n");
        return kNoEntry;
    }
    // TODO(model table): AllocModel(placement.model, placement.name), then its rotation by the quarter turns, its
    // position, section and sortBias, as the entry the table gives, which is this one.
    world.Models.push_back(placement);
    return static_cast<int>(world.Models.size()) - 1;
}

void SetPlacedPen(World& world, int model, Rgb colour) {
    if (model == kNoEntry) return;
    world.Models[model].coloured = true;
    world.Models[model].pen = colour;  // TODO(model table): SetModelPen(model, 0, colour).
}

int AddStaticModel(World& world, StaticKind kind, int model, int gx, int gy) {
    MapCell& cell = world.cell(gx, gy);
    for (int slot = 0; slot < kStaticSlots; ++slot) {
        if (cell.StaticModels[slot] != kNoModel) continue;
        cell.StaticModels[slot] = static_cast<INT16>(model);
        cell.StaticKinds[slot] = kind;
        return 0;
    }
    return -1;
}

void RemoveStaticModel(World& world, int model, int gx, int gy) {
    MapCell& cell = world.cell(gx, gy);
    for (int slot = 0; slot < kStaticSlots; ++slot) {
        if (cell.StaticModels[slot] != model) continue;
        cell.StaticModels[slot] = kNoModel;
        cell.StaticKinds[slot] = kEmptySlot;
        // TODO(model table): HideModel(model, every seat).
        return;
    }
    FatalExitNow("NonHitObject Lost!\n");
}

}  // namespace plh
