#include "games/PLH/world/entities.h"

#include <algorithm>
#include <numbers>

#include "games/PLH/core/bodies.h"
#include "games/PLH/core/fatal.h"
#include "games/PLH/core/messages.h"
#include "games/PLH/core/settings.h"
#include "games/PLH/core/side_table.h"
#include "games/PLH/world/hit_objects.h"
#include "games/PLH/world/model_table.h"
#include "games/shared/chance.h"
#include "pix.h"

namespace plh {
namespace {

constexpr int kSpecialLevel = 3;
constexpr UINT8 kSpecialCountdown = 40;
constexpr int kCycleOffsets = 16;  // entities spread over 0.00 to 0.15 s
constexpr INT32 kBalloonBelowFloor = -10000;
constexpr INT32 kBalloonLevel = -2;  // its band starts far below the floor until it rises
constexpr FLOAT32 kPi = std::numbers::pi_v<FLOAT32>;

// Heading of a laser's beam by its direction: +y, +x, -y, -x.
constexpr std::array<FLOAT32, kDirections> kLaserAzimuths{0, 3 * kPi / 2, kPi, kPi / 2};

int humanSeats(const GAMEDATA& game) {
    int count = 0;
    for (const UINT32 flags : game.SeatFlags) count += (flags & SeatInGame) != 0;
    return count;
}

// On level 3 one seat becomes the special enemy, drawn when the level's first entity is made.
void chooseSpecialEnemy(GAMEDATA& game, EntityTable& table) {
    if (game.Level != kSpecialLevel || table.SpecialEnemy != -1 || !IsAuthority(game)) return;
    table.SpecialTime = 0;
    int seat = games::randomBelow(kSeats);
    if (humanSeats(game) > 1)
        while ((game.SeatFlags[seat] & SeatInGame) == 0) seat = games::randomBelow(kSeats);
    table.SpecialEnemy = INT8(seat);
    table.SpecialCount = kSpecialCountdown;
    if (EchoesDecisions(game)) EchoDecision(SpecialReleaseAtom, {UINT8(game.GameNumber), UINT8(seat)});
}

}  // namespace

EntityTable& EntitiesOf(const GAMEDATA& game) {
    static SideTable<EntityTable> tables("entities");
    return tables.of(game);
}

bool IsAuthority(const GAMEDATA& game) {
    if (CameraMachine && !game.Attract) return false;
    return !game.NetworkGame || IsMaster;
}

bool EchoesDecisions(const GAMEDATA& game) { return game.NetworkGame || (CameraFitted && !CameraMachine); }

void EchoDecision(EnemyAtomType type, std::initializer_list<UINT8> bytes) {
    EntityTable& table = CurEntities();
    if (table.EchoCount >= kMostEnemyAtoms || bytes.size() > EnemyAtom{}.bytes.size()) {
        DebugPrint("Enemy atom %i dropped \n", INT32(type));
        return;
    }
    EnemyAtom& atom = table.Echo[table.EchoCount++];
    atom.type = type;
    atom.length = UINT8(bytes.size());
    std::ranges::copy(bytes, atom.bytes.begin());
}

void Create_Entity(INT32 type, INT32 body, INT32 modelId) {
    GAMEDATA& game = *CurGame;
    EntityTable& table = CurEntities();
    chooseSpecialEnemy(game, table);
    if (game.EntityCount >= kEntities) FatalExitNow("More Entities needed!\n");
    if (type < 0 || type >= kEnemyTypes) FatalExitNow("Create_Entity:%d \n", type);
    if (body < 0 || body >= kBodies) FatalExitNow("AI identity crisis: %d,%d", body, modelId);
    const int index = game.EntityCount;
    HitObjectPool& pool = CurHitObjects();
    if (pool.LastHitObject >= 0) {
        pool.HitObjects[pool.LastHitObject].BodyIndex = INT8(body);
        pool.HitObjects[pool.LastHitObject].EntityIndex = INT8(index);
    }
    const EnemyTypeValues& values = kEnemyTypeValues[type];
    Entity& entity = table.Entities[index];
    entity = Entity{};
    entity.TaskFlag = kEntityIdle;
    entity.Type = INT8(type);
    entity.Num = INT8(body);
    entity.Model_ID = INT16(modelId);
    entity.CycleOffset = FLOAT32(index % kCycleOffsets) / 100;
    entity.Strategy_Cycle = 0;
    entity.Decision_Cycle = Now + values.decisionPeriod;
    entity.Reaction_Cycle = type == kComputerPlayer ? 0 : Now + values.reactionPeriod;
    entity.AI_Strategy = values.firstStrategy;
    entity.AI_Tactics = values.firstTactics;
    entity.AI_Action = Idle;
    ++game.EntityCount;
    Body& shown = BodyAt(body);
    shown.TurnAway = 0;
    shown.Inactive = 0;
    if (shown.MainModel != modelId) FatalExitNow("AI identity crisis: %d,%d", body, modelId);
    if (type != kComputerPlayer && pool.LastHitObject >= 0) AddHitObject(pool.LastHitObject);
}

void CreateBalloon(INT32 cellX, INT32 cellY, INT32 model) {
    EntityTable& table = CurEntities();
    BalloonRecord* balloon = nullptr;
    for (BalloonRecord& slot : table.Balloons)
        if (!balloon && slot.State == BalloonFree) balloon = &slot;
    if (!balloon) FatalExitNow("NUM_BALLOONS needs increasing");
    CreateHitObject(HitItem, BalloonSub, model, cellX, cellY, kBalloonLevel, 0);
    *balloon = BalloonRecord{};
    balloon->State = BalloonWaiting;
    balloon->Model = model;
    balloon->Height = kBalloonBelowFloor;
    balloon->HitSlot = CurHitObjects().LastHitObject;
    ModelAt(model).model.mat.setRow(
        QRCMAT::Position, {FLOAT32(kCellSize * cellX), FLOAT32(kCellSize * cellY), FLOAT32(kBalloonBelowFloor)});
    CurGame->ModelDirty[model] |= PIX_MODEL_POSITION;
}

void CreateLaser(INT32 cellX, INT32 cellY, INT32 emitterModel, INT32 beamModel, INT32 direction) {
    EntityTable& table = CurEntities();
    LaserRecord* laser = nullptr;
    for (LaserRecord& slot : table.Lasers)
        if (!laser && slot.Emitter == -1) laser = &slot;
    if (!laser) FatalExitNow("Increase NUM_LASERS");
    *laser = LaserRecord{};
    laser->Emitter = emitterModel;
    laser->Beam = beamModel;
    laser->StartX = laser->BeamX = cellX;
    laser->StartY = laser->BeamY = cellY;
    laser->Direction = direction & 3;
    laser->Azimuth = kLaserAzimuths[laser->Direction];
    laser->Period = FLOAT32(games::randomBelow(32)) / 12.5F + 2.5F;
}

}  // namespace plh
