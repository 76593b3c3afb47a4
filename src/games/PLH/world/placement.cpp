#include "games/PLH/world/placement.h"

#include "games/PLH/core/fatal.h"
#include "games/PLH/core/messages.h"
#include "games/PLH/world/matrices.h"
#include "games/PLH/world/model_table.h"
#include "games/PLH/world/resources.h"

namespace plh {

int PlaceModel(World& world, const Placement& placement) {
    const int model = AllocModel(ModelIdentifier(placement.model), placement.name);
    if (model == kNoEntry) return kNoEntry;
    ModelEntry& entry = ModelAt(model);
    MatFromQuarterTurn(entry.model.mat, placement.quarterTurns);
    entry.model.mat.setRow(QRCMAT::Position, placement.position);
    entry.section = placement.section;
    entry.sortBias = placement.sortBias;
    if (static_cast<int>(world.Models.size()) <= model) world.Models.resize(model + 1);
    world.Models[model] = placement;
    return model;
}

void PaintSeatColours(std::span<const INT32> models, int seat) {
    const auto& colours = kSeatColourSets[seat & 3];
    for (const INT32 model : models) {
        if (model < 0 || model >= kModelEntries) continue;
        for (int pen = 0; pen < int(colours.size()); ++pen)
            SetModelPen(model, pen, colours[pen].red, colours[pen].green, colours[pen].blue);
    }
}

void SetPlacedPen(World& world, int model, Rgb colour) {
    if (model == kNoEntry) return;
    world.Models[model].coloured = true;
    world.Models[model].pen = colour;
    SetModelPen(model, 0, colour.red, colour.green, colour.blue);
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
        HideModel(model, -1);
        return;
    }
    FatalExitNow("NonHitObject Lost!\n");
}

}  // namespace plh
