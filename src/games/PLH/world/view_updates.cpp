// The per-frame steps that keep each unit's view list in step with the model table: drawing order by the
// distance of a model's section, the models that enter and leave the view, and the parts sent to the boards.
#include <cmath>
#include <numbers>

#include "games/PLH/core/bodies.h"
#include "games/PLH/core/debug_switches.h"
#include "games/PLH/core/messages.h"
#include "games/PLH/world/grid.h"
#include "games/PLH/world/level_builder.h"
#include "games/PLH/world/model_table.h"
#include "games/PLH/world/resources.h"
#include "games/PLH/world/views.h"
#include "games/PLH/world/world.h"

namespace plh {
namespace {

constexpr INT32 kNoConsolePriority = -10000000;
constexpr INT32 kEnteringPriority = -1000000000;
constexpr INT32 kDoorSectionLowering = 40;
constexpr int kNearDistance = 11000;     // Manhattan; nearer models stay in view whatever the heading
constexpr FLOAT32 kClipCeiling = 60000;  // VIEWCLIP grows no further than this
constexpr FLOAT32 kClipStep = 5000;      // taken off VIEWCLIP for each model a full unit refuses
constexpr FLOAT32 kClipPerModel = 100;
constexpr FLOAT32 kClipAfterFault = 20000;
constexpr FLOAT32 kDoorwayDepth = 660;

// The quadrants of the half-plane that a heading faces, by ((heading + 315) mod 360) / 90.
constexpr std::array<UINT32, 4> kFacedQuadrants{10, 12, 5, 3};

int seatOfView(int view) { return view == kCameraView ? CurGame->DebugEntity : view; }

const QRCMAT& viewMatrix(int view) { return SeatOf(seatOfView(view)).SeatView.mat; }

UINT32 quadrantBit(FLOAT32 dx, FLOAT32 dy) { return 1u << ((dx < 0 ? 1 : 0) + (dy < 0 ? 2 : 0)); }

// How far in front of a door's line a point lies, along its facing.
FLOAT32 inFrontBy(const Door& door, FLOAT32 x, FLOAT32 y) {
    switch (door.facing & 3) {
        case 0: return y - FLOAT32(door.y);
        case 1: return x - FLOAT32(door.x);
        case 2: return FLOAT32(door.y) - y;
        default: return FLOAT32(door.x) - x;
    }
}

// A door's own models drawn in the order that the viewer's side of it needs; others keep their bias unless they
// stand on the far side of the line.
INT32 doorPriority(const Door& door, int model, const ModelEntry& entry, const QRCMAT& eye) {
    const FLOAT32 viewer = inFrontBy(door, eye.m[3][0], eye.m[3][1]);
    const int side = viewer <= 0 ? 0 : viewer <= kDoorwayDepth ? 1 : 2;
    const bool leaf = model == door.leftLeaf || model == door.rightLeaf;
    static constexpr INT32 kOuter[3] = {3, 0, 0}, kLeaves[3] = {2, 1, 2}, kInner[3] = {0, 0, 3};
    if (model == door.outerFrame) return kOuter[side];
    if (leaf) return kLeaves[side];
    if (model == door.innerFrame) return kInner[side];
    const FLOAT32 at = inFrontBy(door, std::round(entry.model.mat.m[3][0]), std::round(entry.model.mat.m[3][1]));
    if (side == 2 && at < 0) return 1;
    if (side == 0 && at > 0) return 1;
    return entry.sortBias;
}

INT16 freeSlot(ModelTable& table, int unit) {
    INT16 slot = table.SlotSearchPos[unit];
    for (int tried = 0; tried < table.ViewSlots; ++tried, slot = INT16((slot + 1) % table.ViewSlots))
        if (table.ViewList[unit][slot] == kNotWanted) return slot;
    return -1;
}

void enterView(ModelTable& table, int model, int unit) {
    const INT16 slot = freeSlot(table, unit);
    if (slot < 0) return;
    ModelEntry& entry = table.Models[model];
    entry.model.update = PIX_MODEL_ALL;
    entry.model.priority = kEnteringPriority;
    CurGame->ModelDirty[model] = kAllDirty;
    const UINT32 library = UINT32(unit * kUnitSlots + slot);
    if (PIX_SetModel(library, &entry.model) != 0) DebugPrint("Error in SetModel (ViewHouseKeeping) \n");
    if (PIX_AddModelToView(library, UINT32(unit + 1)) != 0) DebugPrint("Error in AddModelToView (ViewHouseKeeping) \n");
    table.ViewList[unit][slot] = INT16(model);
    entry.slot[unit] = slot;
    table.SlotSearchPos[unit] = INT16((slot + 1) % table.ViewSlots);
    ++ViewCounter[unit];
    ViewPolys[unit] += PolygonsOf(entry.model.id);
}

void leaveView(ModelTable& table, int model, int unit) {
    ModelEntry& entry = table.Models[model];
    const INT16 slot = entry.slot[unit];
    if (PIX_RemoveModelFromView(UINT32(unit * kUnitSlots + slot), UINT32(unit + 1)) != 0)
        DebugPrint("Error in RemoveModelFromView (ViewHouseKeeping) \n");
    table.ViewList[unit][slot] = kNotWanted;
    entry.slot[unit] = kWantedOutOfView;
    --ViewCounter[unit];
    ViewPolys[unit] -= PolygonsOf(entry.model.id);
}

struct Viewer {
    FLOAT32 x, y;
    UINT32 faced;  // quadrant bits
};

Viewer viewerOf(const QRCMAT& view) {
    const FLOAT32 fx = view.m[1][0], fy = view.m[1][1];
    const FLOAT32 across = std::sqrt(fx * fx + fy * fy);
    const double degrees = across > 0 ? std::atan2(-fx / across, fy / across) * 180 / std::numbers::pi : 0;
    const int heading = static_cast<int>(degrees);
    return {view.m[3][0], view.m[3][1], kFacedQuadrants[((heading + 315) % 360) / 90]};
}

// One entry's turn: out of the view when too far, or far and behind; in when wanted and near enough.
void keepEntry(ModelTable& table, int model, int unit, const Viewer& viewer) {
    const ModelEntry& entry = table.Models[model];
    const INT16 slot = entry.slot[unit];
    if (slot != kWantedOutOfView && (slot < 0 || entry.fixed)) return;
    FLOAT32& clip = CurGame->VIEWCLIP[unit];
    const FLOAT32 dx = entry.model.mat.m[3][0] - viewer.x, dy = entry.model.mat.m[3][1] - viewer.y;
    const FLOAT32 d = std::round(std::abs(std::round(dx)) + std::abs(std::round(dy)));
    const bool faced = (viewer.faced & quadrantBit(dx, dy)) != 0;
    if (slot >= 0) {
        if (d > clip || (d > kNearDistance && !faced)) leaveView(table, model, unit);
        return;
    }
    if (!(entry.fixed || d < kNearDistance || (d < clip && faced))) return;
    if (ViewCounter[unit] >= table.ViewSlots) {
        clip -= kClipStep;
        return;
    }
    enterView(table, model, unit);
}

}  // namespace

void SortSections(int view) {
    const int unit = UnitOfView(*CurGame, view);
    if (unit < 0) return DebugPrint("\n -1 view number (SortSections)\n");
    ModelTable& table = CurModels();
    const World& world = CurWorld();
    const ViewCellXY cell = table.ViewCell[seatOfView(view)];
    for (int s = 0; s < world.SectionCount; ++s) {
        const INT32 dx = (world.Sections[s].x - cell.gx * kCellSize) / 4;
        const INT32 dy = (world.Sections[s].y - cell.gy * kCellSize) / 4;
        table.SectionKey[s][unit] = -(dx * dx + dy * dy) / 64;
    }
    for (int door = 0; door < world.DoorCount; ++door) {
        const int section = world.Doors[door].section;
        if (section >= 0 && section < kMostSections) table.SectionKey[section][unit] -= kDoorSectionLowering;
    }
}

INT32 ModelPriority(int model, int view) {
    const int unit = UnitOfView(*CurGame, view);
    if (unit < 0) return kNoConsolePriority;
    const ModelTable& table = CurModels();
    const ModelEntry& entry = table.Models[model];
    if (entry.fixed) return entry.sortBias;
    if (CurGame->GameOver > 2) return entry.sortBias;
    const bool sectioned = entry.section >= 0 && entry.section < kMostSections;
    INT32 priority = entry.sortBias;
    if (const Door* door = sectioned ? DoorOfSection(CurWorld(), entry.section) : nullptr)
        priority = doorPriority(*door, model, entry, viewMatrix(view));
    return priority + (sectioned ? table.SectionKey[entry.section][unit] : 0);
}

void DoViewUpdates(int view, bool all) {
    const int unit = UnitOfView(*CurGame, view);
    if (unit < 0) return;
    GAMEDATA& game = *CurGame;
    ModelTable& table = CurModels();
    const bool everything = all || BodgeViewUpdate;
    for (int i = 0; i < table.ViewSlots; ++i) {
        const int model = table.ViewList[unit][i];
        if (model < 0) continue;
        const UINT8 dirty = game.ModelDirty[model];
        if (dirty == 0 && !everything) continue;
        ModelEntry& entry = table.Models[model];
        entry.model.update = dirty;
        if (everything || (dirty & PIX_MODEL_POSITION)) {
            entry.model.priority = ModelPriority(model, view);
            entry.model.update |= PIX_MODEL_OTHER;
        }
        if (PIX_SetModel(UINT32(unit * kUnitSlots + i), &entry.model) != 0)
            DebugPrint("Error in SetModel (DoViewUpdates) \n");
        ++SetModelCalls;
        if (dirty == kAllDirty) ++WholeModelSends;
    }
}

void ViewHouseKeeping(int view) {
    const GAMEDATA& game = *CurGame;
    int unit = view == kCameraView ? 0 : game.Console[view] - MachineBase;
    if (unit < 0 || unit >= kUnits) {
        DebugPrint("Bad View number (ViewHouseKeeping) %i\n", unit);
        unit &= 1;  // a seat without its console (-1) must still name a unit
    } else {
        unit = UnitOfView(game, view);
    }
    ModelTable& table = CurModels();
    const Viewer viewer = viewerOf(viewMatrix(view));
    int model = table.HouseKeepPos[unit];
    for (int scanned = 0; scanned < kScannedEntries; ++scanned, model = (model + 1) % kModelEntries)
        if (table.ModelInUse[model]) keepEntry(table, model, unit, viewer);
    FLOAT32& clip = CurGame->VIEWCLIP[unit];
    const INT32 over = ViewCounter[unit] - table.ViewLimit;
    if (clip < kClipCeiling || over > 0) clip -= FLOAT32(over) * kClipPerModel;
    if (clip < 0) {
        DebugPrint("EEEK, VIEWCLIP[%i]=%i.  Set to 20000\n", unit, INT32(clip));
        clip = kClipAfterFault;
    }
    table.HouseKeepPos[unit] = INT16(model);
}

void MarkDoorSection(int doorNumber, int /*seat*/) {
    GAMEDATA& game = *CurGame;
    const World& world = CurWorld();
    if (doorNumber < 0 || doorNumber >= world.DoorCount) return;
    const Door& door = world.Doors[doorNumber];
    for (const INT32 model : {door.outerFrame, door.leftLeaf, door.rightLeaf, door.innerFrame})
        if (model >= 0 && model < kModelEntries) game.ModelDirty[model] = PIX_MODEL_POSITION;
    const ModelTable& table = CurModels();
    const auto markOne = [&](int model) {
        if (model >= 0 && model < kModelEntries && table.Models[model].section == door.section)
            game.ModelDirty[model] |= PIX_MODEL_POSITION;
    };
    const auto mark = [&](int first, int count) {
        for (int model = first; first >= 0 && model < first + count; ++model) markOne(model);
    };
    const BodyTable& bodies = BodiesOf(game);
    for (int b = 0; b < game.BodyCount && b < kBodies; ++b) {
        const Body& body = bodies[b];
        if (body.BodyClass != kBodyNotInUse && !body.Inactive) markOne(body.MainModel);
    }
    mark(LevelEffects().flashes, kFlashes);
    mark(LevelEffects().aimMarkers, kSeats);
}

void UpdateSeatModels(int view, bool cellChanged) {
    const GAMEDATA& game = *CurGame;
    // A camera machine's keys may follow a body that is no seat; its camera view then stays as it was.
    if (const int seat = seatOfView(view); seat < 0 || seat >= kSeats) return;
    if ((cellChanged || BodgeViewUpdate) && !game.GameOver) {
        SortSections(view);
        if (ViewHouseKeepingOn) ViewHouseKeeping(view);
        if (DoViewUpdatesOn) DoViewUpdates(view, true);
        return;
    }
    if (ViewHouseKeepingOn) ViewHouseKeeping(view);
    const ViewCellXY cell = CurModels().ViewCell[seatOfView(view)];
    const World& world = CurWorld();
    const INT16 section = world.sectionAt(cell.gx, cell.gy);
    if (!game.GameOver && section != kNoSection) {
        for (int door = 0; door < world.DoorCount; ++door)
            if (world.Doors[door].section == section) MarkDoorSection(door, seatOfView(view));
    }
    if (DoViewUpdatesOn) DoViewUpdates(view, false);
}

}  // namespace plh
