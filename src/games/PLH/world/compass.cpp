#include "games/PLH/world/compass.h"

#include <cmath>
#include <numbers>

#include "games/PLH/core/messages.h"
#include "games/PLH/defs/level_files.h"
#include "games/PLH/defs/models.h"
#include "games/PLH/world/hud_bitmaps.h"
#include "games/PLH/world/level_builder.h"
#include "games/PLH/world/model_table.h"
#include "games/PLH/world/resources.h"
#include "games/PLH/world/views.h"
#include "games/PLH/world/world.h"

namespace plh {
namespace {

constexpr FLOAT32 kTwoPi = 2 * std::numbers::pi_v<FLOAT32>;
constexpr FLOAT32 kCompassTurn = 12.27184630308513f;  // the compass picture's own zero, in radians
constexpr FLOAT32 kFarthest = 500000;
// The bearings halfway between grid directions: index k is k half quarter turns.
constexpr std::array<FLOAT32, 8> kHalfDirections{0,          5.4977870f, 4.7123890f, 3.9269907f,
                                                 3.1415927f, 2.3561945f, 1.5707964f, 0.7853982f};

struct Aim {
    int model = -1;
    int layer = 0;  // the target's slot among the seat's own, or the vault's layer
    bool routed = true;
};

// The nearest unhit target of the seat's colour, by its slot in the seat's list; the vault when none is left.
Aim chooseTarget(int seat, QRCVEC eye) {
    const World& world = CurWorld();
    const INT32 own = ModelIdentifier(kTargetModels[seat]);
    const INT32 vault = ModelIdentifier(kTargetModels[SpecialTarget]);
    SeatScene& scene = SeatOf(seat);
    Aim best, special;
    FLOAT32 nearest = kFarthest;
    int slot = 0;
    for (int i = 0; i < world.TargetList.count; ++i) {
        const int model = world.TargetList.models[i];
        const PIXMODEL& target = ModelAt(model).model;
        if (target.id == vault) special = {model, kVaultLayer};
        if (target.id != own) continue;
        FLOAT32 d = std::abs(target.mat.m[3][0] - eye.x) + std::abs(target.mat.m[3][1] - eye.y);
        if (slot == scene.CompassTarget) d *= 0.5f;
        if (d < nearest) {
            nearest = d;
            best = {model, slot, slot < kOwnTargetsOfASeat};
        }
        ++slot;
    }
    if (best.model >= 0) scene.CompassTarget = UINT8(std::min(best.layer, 255));
    return best.model >= 0 ? best : special;
}

FLOAT32 bearingTo(QRCVEC from, QRCVEC to) { return std::atan2(-(to.x - from.x), to.y - from.y); }

// The direction along the route: between this step and the next where they turn by a quarter, else this one.
FLOAT32 routeBearing(const GAMEDATA& game, int seat, int layer, int gx, int gy, int step) {
    const int nx = gx + kSteps[step].dx, ny = gy + kSteps[step].dy;
    const int next = RouteStep(game, seat, layer, nx, ny);
    const int g = 2 * step, h = next == kNoStep ? g : next > 3 ? g : 2 * next;
    const int k = std::abs(g - h) < 3 ? (g + h) / 2 : 7;
    return kHalfDirections[k];
}

}  // namespace

int CompassSector(FLOAT32 angle) { return static_cast<int>(angle * kCompassSectors / kTwoPi) & (kCompassSectors - 1); }

int RouteStep(const GAMEDATA& game, int seat, int layer, int gx, int gy) {
    if (!isOnGrid(gx, gy) || layer < 0 || layer >= kRouteLayers || seat < 0 || seat >= kSeats) return kNoStep;
    return game.RouteGrid[routeOffset(seat, layer, cellIndex(gx, gy))];
}

bool PointCompass(int seat, FLOAT32 facing) {
    GAMEDATA& game = *CurGame;
    if (seat < 0 || seat >= kSeats) {
        DebugPrint("\nEh ?? Wierd player number %i\n", seat);
        return true;
    }
    const QRCMAT& view = SeatOf(seat).SeatView.mat;
    const QRCVEC eye = view.row(3);
    const Aim aim = chooseTarget(seat, eye);
    if (aim.model < 0) {
        DebugPrint("\nNo Targets to aim for !! \n");
        return false;
    }
    const int gx = gridOf(eye.x), gy = gridOf(eye.y);
    // Only the five own layers and the vault's have routes; a cell off the grid has none.
    const int step = aim.routed ? RouteStep(game, seat, aim.layer, gx, gy) : kNoStep;
    const FLOAT32 bearing = step > 3 || AICompass ? bearingTo(eye, ModelAt(aim.model).model.mat.row(3))
                                                  : routeBearing(game, seat, aim.layer, gx, gy, step);
    const int sector = CompassSector(facing + (kCompassTurn - bearing));
    const CompassCell cell = compassCell(sector);
    Hud.compasses[seat].srcx = INT16(cell.x);
    Hud.compasses[seat].srcy = INT16(cell.y);
    Hud.compasses[seat].update = ~0u;
    if (LevelEffects().compasses >= 0) game.ModelDirty[LevelEffects().compasses + seat] = PIX_MODEL_DATA;
    return true;
}

}  // namespace plh
