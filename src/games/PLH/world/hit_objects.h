// What a shot can strike: a pool of 208 hit objects a game, each filed in the list of the map cell it stands in
// (MapCell::HitList, linked through Prev and Next by pool index), and the targets of each owner.
#pragma once

#include <array>

#include "games/PLH/core/game_data.h"
#include "matrix.h"
#include "qrctypes.h"

namespace plh {

inline constexpr int kHitObjects = 208;
inline constexpr INT16 kNoHitObject = -1;
inline constexpr int kTargetOwners = 5;   // the four seats and the common targets
inline constexpr int kTargetSlots = 14;   // of one owner
inline constexpr int kCommonTargets = 4;  // the owner of the common targets
inline constexpr int kFinalTarget = 5;    // the Sub of the level's final target

// A hit object's Type.
enum GObjectType : INT8 { HitScenery = 0, HitTarget = 1, HitEnemy = 2, HitPlayer = 3, HitItem = 5 };
// The Sub of an item.
enum HitItemSub : INT8 { PickUpSub = 4, BreakableSub = 6, MarkerSub = 9, BalloonSub = 10 };
enum HitShape : UINT8 { UprightCylinder = 0, FlatBox = 1 };

struct HitObject {
    INT8 Type = HitScenery;
    INT8 Sub = 0;
    INT16 Id = 0;  // the seat of a player, else the model entry
    INT8 BodyIndex = -1;
    INT8 EntityIndex = -1;
    INT8 TargetSlot = 0;
    INT8 HitPoints = 0;
    UINT8 Shape = UprightCylinder;
    INT16 Radius = 0;
    INT16 HalfX = 0, HalfY = 0;
    INT16 ZLow = 0, ZHigh = 0;
    FLOAT32 ImpactX = 0, ImpactY = 0, ImpactZ = 0;
    INT32 Struck = 0;
    INT16 Prev = kNoHitObject, Next = kNoHitObject;  // in the cell's list
};

struct TargetTable {
    std::array<INT16, kTargetSlots> TargetModel{};
    std::array<UINT8, kTargetSlots> TargetCellX{}, TargetCellY{};
    std::array<UINT8, kTargetSlots> TargetHit{};
    UINT8 TargetCount = 0;  // not yet shot
};

// The part of a game record that the hit objects keep.
struct HitObjectPool {
    std::array<HitObject, kHitObjects> HitObjects{};
    std::array<UINT8, kHitObjects> HitObjectUsed{};
    INT16 LastHitObject = kNoHitObject;
    std::array<TargetTable, kTargetOwners> Targets{};
};

HitObjectPool& HitObjectsOf(const GAMEDATA& game);
inline HitObjectPool& CurHitObjects() { return HitObjectsOf(*CurGame); }
inline HitObject& HitObjectAt(int object) { return CurHitObjects().HitObjects[object]; }

// What the hit objects ask of the modules above them; the program fills it, and an empty entry is skipped.
struct HitObjectHooks {
    void (*pickUpCollected)(int seat) = nullptr;        // the seat walked into a pick-up's cell and took it
    void (*crashed)(INT16 object, int body) = nullptr;  // a spinning enemy's body ran into the object
};
inline HitObjectHooks HitHooks;

// Every object freed and every target table emptied, as a level is built.
void ResetHitObjects(GAMEDATA& game);
// Where the object stands: its body's position for a player or an enemy, else its model's.
QRCVEC HitObjectCentre(const HitObject& object);

// Takes the first free slot, fills it from the template of (type, sub) and files it in its cell; 0, or -1 when
// the pool is full.
INT32 CreateHitObject(INT32 type, INT32 sub, INT32 id, INT32 cellX, INT32 cellY, INT32 level, INT32 flags);
void AddHitObject(INT16 object);
void DelHitObject(INT16 object);
// After a body moved: seat -1 is the enemy whose Model_ID is id, else the seat's own object.
void MoveHitObject(INT32 id, INT32 seat);
void RemoveHitObject(INT16 object);
void RemoveBodyHitObject(INT16 object);
// The middle of the height band of the body's object standing in the 3 x 3 cells around the cell, which takes
// that point as its impact; the shot state's kind becomes a crash. `found` is the object, or kNoHitObject.
INT32 CrashTest(INT32 cellX, INT32 cellY, INT32 body, INT16* found = nullptr);

}  // namespace plh
