#include "games/PLH/world/hit_objects.h"

#include <algorithm>

#include "games/PLH/core/bodies.h"
#include "games/PLH/core/fatal.h"
#include "games/PLH/core/messages.h"
#include "games/PLH/core/side_table.h"
#include "games/PLH/world/entities.h"
#include "games/PLH/world/grid.h"
#include "games/PLH/world/model_table.h"
#include "games/PLH/world/movement.h"
#include "games/PLH/world/shot_state.h"
#include "games/PLH/world/world.h"

namespace plh {
namespace {

constexpr INT32 kPickUpScore = 25;
constexpr int kMostTargetOwner = kCommonTargets;

// What a shot can strike of each kind of object, before the height level lifts its band.
struct Template {
    INT8 type;
    INT8 sub;  // -1: every sub of the type
    HitShape shape;
    INT16 halfX, halfY;  // a cylinder's radius is halfX
    INT16 zLow, zHigh;
    int hitPoints;  // a scenery panel's 154 wraps in the record's byte, and nothing takes from it
};
constexpr Template kTemplates[] = {
    {HitScenery, -1, FlatBox, 1600, 160, 0, 3500, 154},
    {HitTarget, kFinalTarget, FlatBox, 1250, 1250, 0, 6200, 1},
    {HitTarget, -1, FlatBox, 850, 450, 1500, 3000, 1},
    {HitEnemy, 1, UprightCylinder, 750, 0, 0, 2000, 1},
    {HitEnemy, 2, UprightCylinder, 750, 0, 600, 2600, 2},
    {HitEnemy, 3, UprightCylinder, 1000, 0, 0, 3000, 3},
    {HitEnemy, 4, FlatBox, 1000, 1000, 1580, 2580, 2},
    {HitEnemy, 6, UprightCylinder, 1250, 0, 0, 2700, 2},
    {HitEnemy, 7, UprightCylinder, 1200, 0, 0, 2200, 2},
    {HitEnemy, 8, UprightCylinder, 1000, 0, 0, 2000, 2},
    {HitPlayer, -1, UprightCylinder, 1250, 0, 0, 3000, 3},
    {HitItem, PickUpSub, FlatBox, 500, 500, 0, 600, 1},
    {HitItem, BreakableSub, FlatBox, 1250, 1250, 0, 2500, 1},
    {HitItem, MarkerSub, UprightCylinder, 1000, 0, 0, 3000, 3},
    {HitItem, BalloonSub, UprightCylinder, 1750, 0, 0, 0, 1},
};

const Template* templateOf(int type, int sub) {
    for (const Template& entry : kTemplates)
        if (entry.type == type && (entry.sub == -1 || entry.sub == sub)) return &entry;
    return nullptr;
}

bool isBodyObject(const HitObject& object) { return object.Type == HitPlayer || object.Type == HitEnemy; }

QRCVEC modelPosition(int model) {
    if (model < 0 || model >= kModelEntries) return {};
    return ModelAt(model).model.mat.row(QRCMAT::Position);
}

// The cell of a room section's origin, or of the point when the body has no section.
struct GridCell {
    int gx, gy;
    bool operator==(const GridCell&) const = default;
};
GridCell cellOfSection(int section, QRCVEC orElse) {
    const World& world = CurWorld();
    if (section < 0 || section >= world.SectionCount) return {gridOf(orElse.x), gridOf(orElse.y)};
    return {world.Sections[section].x / kCellSize, world.Sections[section].y / kCellSize};
}

// The cell where a search for the object's list starts.
GridCell homeCellOf(const HitObject& object) {
    if (isBodyObject(object) && object.BodyIndex >= 0) {
        const Body& body = BodyAt(object.BodyIndex);
        return cellOfSection(body.BodySection, body.BodyPos);
    }
    const QRCVEC at = modelPosition(object.Id);
    return {gridOf(at.x), gridOf(at.y)};
}

// Calls visit with each cell of the 3 x 3 around (gx, gy) that lies on the grid, until it answers true.
template <class Visit>
bool aroundCell(int gx, int gy, Visit visit) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (isOnGrid(gx + dx, gy + dy) && visit(gx + dx, gy + dy)) return true;
    return false;
}

MapCell* cellHeadedBy(INT16 object) {
    World& world = CurWorld();
    const GridCell home = homeCellOf(HitObjectAt(object));
    MapCell* found = nullptr;
    aroundCell(home.gx, home.gy, [&](int gx, int gy) {
        if (world.cell(gx, gy).HitList == object) found = &world.cell(gx, gy);
        return found != nullptr;
    });
    if (found) return found;
    for (MapCell& cell : world.MapCells)
        if (cell.HitList == object) return &cell;
    return nullptr;
}

void fileTarget(HitObject& object, int owner, int id, int cellX, int cellY) {
    if (owner < 0 || owner > kMostTargetOwner) return;
    TargetTable& targets = CurHitObjects().Targets[owner];
    if (targets.TargetCount >= kTargetSlots) FatalExitNow("TARGETS_WID needs increasing\n");
    const int slot = targets.TargetCount++;
    object.TargetSlot = INT8(slot);
    targets.TargetModel[slot] = INT16(id);
    targets.TargetCellX[slot] = UINT8(cellX);
    targets.TargetCellY[slot] = UINT8(cellY);
    targets.TargetHit[slot] = 0;
}

// The slot of the object that a moved body carries, found first in the list of the cell it left.
INT16 carriedObject(int id, int seat, GridCell old, int section) {
    const HitObjectPool& pool = CurHitObjects();
    const auto carries = [&](const HitObject& object) {
        return seat < 0 ? object.Type == HitEnemy && object.Id == id : object.Type == HitPlayer && object.Id == seat;
    };
    if (isOnGrid(old.gx, old.gy)) {
        const INT16 head = CurWorld().cell(old.gx, old.gy).HitList;
        if (head == kNoHitObject) DebugPrint("Empty Map Square!\n");
        for (INT16 at = head; at != kNoHitObject; at = pool.HitObjects[at].Next)
            if (carries(pool.HitObjects[at])) return at;
    }
    for (int slot = 0; slot < kHitObjects; ++slot)
        if (pool.HitObjectUsed[slot] && carries(pool.HitObjects[slot])) return INT16(slot);
    FatalExitNow("HitObj! ID[%d] Ply[%d] Sect[%d] GridOX[%d] GridOY[%d]", id, seat, section, old.gx, old.gy);
}

// The seat's body has just been filed at the head of its new cell: a pick-up there is taken.
void collectPickUp(int seat, INT16 head) {
    HitObjectPool& pool = CurHitObjects();
    bool metSelf = false;
    for (INT16 at = head; at != kNoHitObject; at = pool.HitObjects[at].Next) {
        const HitObject& object = pool.HitObjects[at];
        metSelf = metSelf || (object.Type == HitPlayer && object.Id == seat);
        if (object.Type != HitItem || object.Sub != PickUpSub) continue;
        CurGame->Score[seat] += kPickUpScore;
        RemoveHitObject(at);
        if (HitHooks.pickUpCollected) HitHooks.pickUpCollected(seat);
        break;
    }
    if (!metSelf) LogMessage("Failed to add player!!!!!!!!\n");
}

// A body that changed cells is shown to each unit that sees its new cell, and hidden from the others.
void showInCell(const Body& body, const MapCell& cell) {
    const GAMEDATA& game = *CurGame;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (!game.seatActive(seat) || game.Console[seat] == kNoConsole) continue;
        if (cell.Visible[unitOfConsole(game.Console[seat])])
            ShowBodyParts(body, seat);
        else
            HideBodyParts(body, seat);
    }
}

void freeObject(INT16 object, bool hide) {
    HitObjectPool& pool = CurHitObjects();
    HitObject& record = pool.HitObjects[object];
    if (record.BodyIndex >= 0) {
        Body& body = BodyAt(record.BodyIndex);
        if (hide) HideBodyParts(body, -1);
        body.Inactive = 1;
    } else if (hide) {
        HideModel(record.Id, -1);
    }
    if (record.EntityIndex >= 0 && record.EntityIndex < kEntities)
        CurEntities().Entities[record.EntityIndex].TaskFlag = kEntityDead;
    DelHitObject(object);
    pool.HitObjectUsed[object] = 0;
    if (record.Type == HitItem && record.Sub == BalloonSub) return;
    if (record.Type == HitItem && (record.Sub == BreakableSub || record.Sub == 7) && record.Id >= 0 &&
        record.Id < kModelEntries)
        ModelAt(record.Id).section = kNoSection;
    record = HitObject{};
}

}  // namespace

HitObjectPool& HitObjectsOf(const GAMEDATA& game) {
    static SideTable<HitObjectPool> pools("hit objects");
    return pools.of(game);
}

TracerRing& TracersOf(const GAMEDATA& game) {
    static SideTable<TracerRing> tracers("tracers");
    return tracers.of(game);
}

void ResetHitObjects(GAMEDATA& game) {
    HitObjectsOf(game) = HitObjectPool{};
    TracersOf(game) = TracerRing{};
    Shot = ShotState{};
}

QRCVEC HitObjectCentre(const HitObject& object) {
    if (isBodyObject(object) && object.BodyIndex >= 0 && object.BodyIndex < kBodies)
        return BodyAt(object.BodyIndex).BodyPos;
    return modelPosition(object.Id);
}

INT32 CreateHitObject(INT32 type, INT32 sub, INT32 id, INT32 cellX, INT32 cellY, INT32 level, INT32 flags) {
    HitObjectPool& pool = CurHitObjects();
    int slot = 0;
    while (slot < kHitObjects && pool.HitObjectUsed[slot]) ++slot;
    if (slot == kHitObjects) {
        FatalExit("More HitObjects needed!\n");
        return -1;
    }
    const Template* shape = templateOf(type, sub);
    if (!shape) {
        if (type == HitScenery || type == HitTarget || type == HitEnemy || type == HitPlayer || type == HitItem)
            FatalExit("CreateHitObject: Type {%d} Sub {%d}", type, sub);
        else
            FatalExit("CreateHitObject: Type {%d}", type);
        return -1;
    }
    pool.HitObjectUsed[slot] = 1;
    pool.LastHitObject = INT16(slot);
    HitObject& object = pool.HitObjects[slot];
    object = HitObject{};
    object.BodyIndex = INT8(type == HitPlayer ? id : -1);
    object.EntityIndex = -1;
    if (type == HitTarget) fileTarget(object, sub, id, cellX, cellY);
    if (type == HitPlayer && id >= 0 && id < kBodies) BodyAt(id).BodySection = CurWorld().sectionAt(cellX, cellY);
    object.Type = INT8(type);
    object.Sub = INT8(sub);
    object.Id = INT16(id);
    object.HitPoints = static_cast<INT8>(shape->hitPoints);
    object.Shape = shape->shape;
    object.Radius = shape->shape == UprightCylinder ? shape->halfX : 0;
    const bool turned = shape->shape == FlatBox && (flags & 1) != 0;
    object.HalfX = turned ? shape->halfY : shape->halfX;
    object.HalfY = turned ? shape->halfX : shape->halfY;
    const int lift = floorOfStorey(level);
    object.ZLow = INT16(shape->zLow + lift);
    object.ZHigh = INT16(shape->zHigh + lift);
    AddHitObject(INT16(slot));
    object.Struck = 0;
    return 0;
}

void AddHitObject(INT16 object) {
    HitObject& record = HitObjectAt(object);
    if (record.Type == HitEnemy && record.BodyIndex < 0) return;  // its entity files it once it has a body
    const QRCVEC at = HitObjectCentre(record);
    const int gx = gridOf(at.x), gy = gridOf(at.y);
    if (!isOnGrid(gx, gy)) {
        DebugPrint("HitObject %i off the grid at %i, %i\n", object, gx, gy);
        return;
    }
    MapCell& cell = CurWorld().cell(gx, gy);
    if (cell.HitList == object) FatalExitNow("HitObject added twice");
    record.Prev = kNoHitObject;
    record.Next = cell.HitList;
    if (cell.HitList != kNoHitObject) HitObjectAt(cell.HitList).Prev = object;
    cell.HitList = object;
}

void DelHitObject(INT16 object) {
    HitObject& record = HitObjectAt(object);
    if (record.Next == object) FatalExitNow("DelHitObject:Recursion in linked list");
    if (record.Prev != kNoHitObject) {
        HitObjectAt(record.Prev).Next = record.Next;
    } else {
        MapCell* cell = cellHeadedBy(object);
        if (!cell) FatalExitNow("Thing absconded\n");
        cell->HitList = record.Next;
    }
    if (record.Next != kNoHitObject) HitObjectAt(record.Next).Prev = record.Prev;
    record.Prev = record.Next = kNoHitObject;
}

void MoveHitObject(INT32 id, INT32 seat) {
    int bodyIndex = seat;
    if (seat < 0) {
        const auto& entities = CurEntities().Entities;
        const auto entity = std::ranges::find(entities, id, &Entity::Model_ID);
        if (entity == entities.end()) FatalExitNow("Entity Lost:%d\n", id);
        bodyIndex = entity->Num;
    }
    Body& body = BodyAt(bodyIndex);
    const World& world = CurWorld();
    const bool placed = body.BodySection >= 0 && body.BodySection < world.SectionCount;
    const GridCell old = placed ? cellOfSection(body.BodySection, body.BodyPos) : GridCell{-1, -1};
    const GridCell now{gridOf(body.BodyPos.x), gridOf(body.BodyPos.y)};
    if (old == now || !isOnGrid(now.gx, now.gy)) return;
    const INT16 object = carriedObject(id, seat, old, body.BodySection);
    DelHitObject(object);
    AddHitObject(object);
    body.BodySection = world.sectionAt(now.gx, now.gy);
    const MapCell& cell = world.cell(now.gx, now.gy);
    if (seat >= 0) collectPickUp(seat, cell.HitList);
    showInCell(body, cell);
}

void RemoveHitObject(INT16 object) { freeObject(object, true); }

void RemoveBodyHitObject(INT16 object) { freeObject(object, false); }

INT32 CrashTest(INT32 cellX, INT32 cellY, INT32 body, INT16* found) {
    HitObjectPool& pool = CurHitObjects();
    INT16 struck = kNoHitObject;
    aroundCell(cellX, cellY, [&](int gx, int gy) {
        for (INT16 at = CurWorld().cell(gx, gy).HitList; at != kNoHitObject; at = pool.HitObjects[at].Next)
            if (pool.HitObjects[at].BodyIndex == body) struck = at;
        return struck != kNoHitObject;
    });
    if (found) *found = struck;
    if (struck == kNoHitObject) {
        DebugPrint("CrashTest failed...[%d][%d][%d]\n", cellX, cellY, body);
        return 0;
    }
    HitObject& object = pool.HitObjects[struck];
    Shot.ShotKind = kCrashShot;
    const Body& owner = BodyAt(body);
    const QRCVEC at = owner.MainModel >= 0 ? modelPosition(owner.MainModel) : owner.BodyPos;
    const INT32 middle = (object.ZLow + object.ZHigh) / 2;
    object.ImpactX = at.x;
    object.ImpactY = at.y;
    object.ImpactZ = FLOAT32(middle);
    return middle;
}

}  // namespace plh
