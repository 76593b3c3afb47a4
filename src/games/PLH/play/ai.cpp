#include "games/PLH/play/ai.h"

#include <cmath>
#include <cstdlib>

#include "games/PLH/core/bodies.h"
#include "games/PLH/core/fatal.h"
#include "games/PLH/play/room_map.h"
#include "games/PLH/play/routes.h"
#include "games/PLH/world/hit_objects.h"
#include "games/PLH/world/model_table.h"
#include "games/PLH/world/world.h"
#include "games/shared/chance.h"

namespace plh {
namespace {

constexpr INT32 kSubCell = 1250;  // sight is judged on quarters of a cell
constexpr int kSubCellsPerCell = kCellSize / kSubCell;
constexpr INT32 kCloseReachOfEnemy = 10, kCloseReachOfPlayer = 8, kNearReach = 100;
constexpr INT32 kEntityReach = 20;
constexpr INT8 kBlockedTooOften = 10;
constexpr INT8 kFinalTargetLayer = -1;  // the Tac_Att_TgtID of the final target

Entity& served() { return *CurEntity(); }

// Whole cells between two coordinates, as the seek functions count them.
INT32 cellsApart(FLOAT32 from, FLOAT32 to) { return static_cast<INT32>((to - from + kHalfCell) / kCellSize); }
INT32 squaredCells(const Entity& entity, QRCVEC point) {
    const INT32 dx = cellsApart(entity.X, point.x), dy = cellsApart(entity.Y, point.y);
    return dx * dx + dy * dy;
}

void setDestination(Entity& entity, QRCVEC point, TargetKindOfEntity kind, INT8 id) {
    entity.Tac_Mve_X = static_cast<INT32>(point.x);
    entity.Tac_Mve_Y = static_cast<INT32>(point.y);
    entity.Tac_Att_TgtType = kind;
    entity.Tac_Att_TgtID = id;
}

bool isHuman(const GAMEDATA& game, int seat) { return (game.SeatFlags[seat] & SeatInGame) != 0; }

int humanSeats(const GAMEDATA& game) {
    int count = 0;
    for (int seat = 0; seat < kSeats; ++seat) count += isHuman(game, seat);
    return count;
}

void nextDecisionIn(Entity& entity, FLOAT32 period) { entity.Decision_Cycle = Now + period + entity.CycleOffset; }

// The direction of the quarter in which the bearing from the entity to its destination lies.
int sectorOfDestination(const Entity& entity) {
    FLOAT32 b = HeadingTowards(entity.X, entity.Y, FLOAT32(entity.Tac_Mve_X), FLOAT32(entity.Tac_Mve_Y));
    if (b > 2 * kAiPi) b -= 2 * kAiPi;
    if (b < kAiPi / 4) b += 2 * kAiPi;
    if (b >= 7 * kAiPi / 4) return North;
    if (b >= 5 * kAiPi / 4) return East;
    if (b >= 3 * kAiPi / 4) return South;
    return West;
}

// The direction with the longest run, an equal run taking over on an odd draw; -1 when every run is empty and
// `always` is false.
int longestRun(const std::array<INT32, kDirections>& runs, bool always) {
    int best = always ? 0 : -1;
    INT32 longest = always ? runs[0] : 0;
    for (int direction = always ? 1 : 0; direction < kDirections; ++direction) {
        if (runs[direction] > longest) {
            best = direction, longest = runs[direction];
        } else if (runs[direction] == longest && (best >= 0 || always) && (games::randomBelow(2) & 1)) {
            best = direction;
        }
    }
    return best;
}

void oneLegRoute(Entity& entity, int direction, INT32 run) {
    entity.Route[0] = {static_cast<INT32>(entity.X + FLOAT32(kSteps[direction].dx * run * kCellSize)),
                       static_cast<INT32>(entity.Y + FLOAT32(kSteps[direction].dy * run * kCellSize)), direction};
    entity.Route[1].X = kRouteEnd;
    entity.RouteIdx = 0;
}

void afterOneLegTactics(Entity& entity) {
    entity.AI_Tactics = FollowRoute;
    nextDecisionIn(entity, valuesOf(entity).decisionPeriod);
    entity.Reaction_Cycle = 0;
}

QRCVEC bodyPosition(int body) { return BodiesOf(*CurGame)[body].BodyPos; }

}  // namespace

FLOAT32 HeadingTowards(FLOAT32 x0, FLOAT32 y0, FLOAT32 x1, FLOAT32 y1) {
    FLOAT32 heading = std::atan2(x0 - x1, y1 - y0);
    if (heading < 0) heading += 2 * kAiPi;
    return heading >= 2 * kAiPi ? 0 : heading;
}

FLOAT32 IntoHalfTurns(FLOAT32 angle) {
    while (angle < -kAiPi) angle += 2 * kAiPi;
    while (angle >= kAiPi) angle -= 2 * kAiPi;
    return angle;
}

void Get_AI_Strategy() {
    Entity& entity = served();
    switch (entity.Type) {
        case 0: entity.AI_Strategy = PlayerStrategy; break;
        case 1: entity.AI_Strategy = AI_SeekPlayer(0) ? GoForNearestPlayer : StandAndAttack; break;
        case 2: entity.AI_Strategy = AI_SeekPlayer(0) ? GoForNearestPlayer : WanderOrTargets; break;
        case 3: entity.AI_Strategy = StandAndAttack; break;
        case 4:
        case 6:
        case 7: entity.AI_Strategy = GoForNearestPlayer; break;
        case 5:
        case 8: entity.AI_Strategy = WanderOrTargets; break;
        default: FatalExitNow("Get_AI_Strategy:%d \n", INT32(entity.Type));
    }
    entity.Strategy_Cycle = Now + valuesOf(entity).strategyPeriod + entity.CycleOffset;
    entity.Decision_Cycle = 0;
}

namespace {

// Tactics by the entity's strategy, for the types that choose by strategy.
void tacticsByStrategy(Entity& entity) {
    switch (entity.AI_Strategy) {
        case PlayerStrategy:
            entity.AI_Tactics = FollowRoute;
            AI_RandomDestination();
            return;
        case GoForNearestPlayer:
            AI_SeekPlayer(1);
            entity.AI_Tactics = ApproachAndAttack;
            return;
        case StandAndAttack:
            AI_SeekPlayer(1);
            entity.AI_Tactics = AttackInPlace;
            return;
        case WanderOrTargets:
            entity.AI_Tactics = FollowRoute;
            if (!AI_SeekTarget()) AI_RandomDestination();
            return;
        default: FatalExitNow("Get_AI_Tactics:%d \n", INT32(entity.AI_Strategy));
    }
}

}  // namespace

void Get_AI_Tactics() {
    Entity& entity = served();
    switch (entity.Type) {
        case 0: {
            const INT32 near = AI_SeekEntity();
            if (near == 0 || near > 9) {
                if (!AI_SeekPlayer(-1) && !AI_SeekEntity() && !AI_SeekTarget()) AI_SeekPlayer(1);
            }
            entity.AI_Tactics = ApproachAndAttack;
            break;
        }
        case 4: entity.AI_Tactics = AI_SeekPlayer(1) > 19 ? AttackInPlace : ApproachAndAttack; break;
        case 5: {
            const INT32 found = AI_SeekPlayer(0);
            if (found && AI_LineOfSight(INT32(entity.X), INT32(entity.Y), entity.Tac_Mve_X, entity.Tac_Mve_Y))
                return AI_Retreat();
            if (!found) AI_SeekPlayer(1);
            entity.AI_Tactics = FollowRoute;
            break;
        }
        case 6: AI_SeekPlayer(1); return AI_HeadFor();
        case 8: entity.AI_Tactics = AI_SeekPlayer(1) < 8 ? AttackInPlace : FollowRoute; break;
        default: tacticsByStrategy(entity); break;
    }
    nextDecisionIn(entity, valuesOf(entity).decisionPeriod);
    entity.Reaction_Cycle = 0;
}

INT32 AI_SeekPlayer(INT32 mode) {
    const GAMEDATA& game = *CurGame;
    Entity& entity = served();
    const bool player = entity.Type == kComputerPlayer;
    INT32 reach = INT32(0x7fffffff);
    if (mode == -1) reach = player ? kCloseReachOfPlayer : kCloseReachOfEnemy;
    if (mode == 0) reach = kNearReach;
    int chosen = -1;
    INT32 nearest = reach;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (player && seat == entity.Num) continue;
        if (player && !game.Attract && mode != 1 && !isHuman(game, seat)) continue;
        if (mode != 1 && game.HitTime[seat] > 0) continue;
        INT32 distance = squaredCells(entity, bodyPosition(seat));
        if (entity.Tac_Att_TgtType == GoesForPlayer && entity.Tac_Att_TgtID == seat) distance >>= 1;
        if (distance < nearest) chosen = seat, nearest = distance;
    }
    if (chosen < 0) {
        if (mode == 1) FatalExitNow("AI_SeekPlayer failed\n");
        return 0;
    }
    setDestination(entity, bodyPosition(chosen), GoesForPlayer, INT8(chosen));
    if (entity.AI_Tactics != AttackInPlace) AI_FindRoute();
    return std::max<INT32>(nearest, 1);
}

INT32 AI_SeekEntity() {
    const EntityTable& table = CurEntities();
    Entity& entity = served();
    int chosen = -1;
    INT32 nearest = kEntityReach;
    bool wasTarget = false;
    for (int index = 0; index < CurGame->EntityCount; ++index) {
        const Entity& other = table.Entities[index];
        if (&other == &entity || other.TaskFlag == kEntityDead || other.Type == kComputerPlayer) continue;
        const bool current = entity.Tac_Att_TgtType == GoesForEntity && entity.Tac_Att_TgtID == other.Model_ID;
        INT32 distance = squaredCells(entity, bodyPosition(other.Num));
        if (current) distance >>= 1;
        if (distance < nearest) chosen = index, nearest = distance, wasTarget = current;
    }
    if (chosen < 0) return 0;
    const Entity& other = table.Entities[chosen];
    setDestination(entity, bodyPosition(other.Num), GoesForEntity, static_cast<INT8>(other.Model_ID & 0xFF));
    if (!wasTarget) AI_FindRoute();
    return std::max<INT32>(nearest, 1);
}

INT32 AI_SeekTarget() {
    const GAMEDATA& game = *CurGame;
    Entity& entity = served();
    const HitObjectPool& pool = CurHitObjects();
    const bool player = entity.Type == kComputerPlayer;
    if (player && pool.Targets[entity.Num].TargetCount == 0) {
        const bool lateLevel = game.Level > (game.BeginnerFlag != 0 ? 1 : 2);
        if (game.LevelWinner || game.Attract || (humanSeats(game) == 1 && lateLevel)) return 0;
        const World& world = CurWorld();
        setDestination(entity, {FLOAT32(world.VaultCellX), FLOAT32(world.VaultCellY), 0}, GoesForTarget,
                       kFinalTargetLayer);
        AI_FindRoute();
        return 1;
    }
    int chosenOwner = -1, chosenSlot = -1;
    INT32 nearest = INT32(0x7fffffff);
    const int firstOwner = player ? entity.Num : 0, lastOwner = player ? entity.Num : kTargetOwners - 1;
    for (int owner = firstOwner; owner <= lastOwner; ++owner) {
        const TargetTable& targets = pool.Targets[owner];
        for (int slot = 0; slot < kTargetSlots; ++slot) {
            if (targets.TargetCellX[slot] == 0 || (player && targets.TargetHit[slot])) continue;
            const INT32 dx = INT32(entity.X / kCellSize) - targets.TargetCellX[slot];
            const INT32 dy = INT32(entity.Y / kCellSize) - targets.TargetCellY[slot];
            INT32 distance = dx * dx + dy * dy;
            if (entity.Tac_Att_TgtType == GoesForTarget && entity.Tac_Att_TgtID == slot) distance >>= 1;
            if (distance < nearest) chosenOwner = owner, chosenSlot = slot, nearest = distance;
        }
    }
    if (chosenSlot < 0) return 0;
    const bool wasTarget = entity.Tac_Att_TgtType == GoesForTarget && entity.Tac_Att_TgtID == chosenSlot;
    const INT16 model = pool.Targets[chosenOwner].TargetModel[chosenSlot];
    const QRCVEC at = model >= 0 && model < kModelEntries ? ModelAt(model).model.mat.row(QRCMAT::Position) : QRCVEC{};
    setDestination(entity, at, GoesForTarget, INT8(chosenSlot));
    if (!wasTarget) AI_FindRoute();
    return std::max<INT32>(nearest, 1);
}

INT32 AI_RandomDestination() {
    const World& world = CurWorld();
    Entity& entity = served();
    if (world.SectionCount <= 0) return 0;
    const Section& section = world.Sections[games::randomBelow(world.SectionCount)];
    setDestination(entity, {FLOAT32(section.x), FLOAT32(section.y), 0}, NoTarget, -1);
    AI_FindRoute();
    return 1;
}

INT32 AI_LineOfSight(INT32 x0, INT32 y0, INT32 x1, INT32 y1) {
    int i0 = (x0 + kHalfCell) / kSubCell, j0 = (y0 + kHalfCell) / kSubCell;
    int i1 = (x1 + kHalfCell) / kSubCell, j1 = (y1 + kHalfCell) / kSubCell;
    if (i0 == i1 && j0 == j1) return 1;
    if (i0 > i1) std::swap(i0, i1), std::swap(j0, j1);
    const int level = CurGame->Level;
    const auto solid = [level](int i, int j) { return !InsideRoom(level, i / kSubCellsPerCell, j / kSubCellsPerCell); };
    const int di = i1 - i0, dj = std::abs(j1 - j0), stepJ = j1 >= j0 ? 1 : -1;
    if (di >= dj) {
        int error = di / 2;
        for (int i = i0, j = j0; i <= i1; ++i) {
            if (solid(i, j)) return 0;
            error -= dj;
            if (error < 0) j += stepJ, error += di;
        }
    } else {
        int error = dj / 2;
        for (int j = j0, i = i0, n = 0; n <= dj; ++n, j += stepJ) {
            if (solid(i, j)) return 0;
            error -= di;
            if (error < 0) ++i, error += dj;
        }
    }
    return 1;
}

std::array<INT32, kDirections> ClearRun() {
    const Entity& entity = served();
    const World& world = CurWorld();
    const bool flying = valuesOf(entity).flying;
    std::array<INT32, kDirections> runs{};
    for (int direction = 0; direction < kDirections; ++direction) {
        int gx = gridOf(entity.X), gy = gridOf(entity.Y);
        while (isOnGrid(gx, gy) && runs[direction] < kGridSide) {
            const UINT8 wall = world.cell(gx, gy).Walls[direction];
            if (flying ? (wall & 1) != 0 : wall != 0) break;
            gx += kSteps[direction].dx, gy += kSteps[direction].dy;
            if (world.sectionAt(gx, gy) == kNoSection) break;
            ++runs[direction];
        }
    }
    return runs;
}

void AI_Retreat() {
    Entity& entity = served();
    const int towards = sectorOfDestination(entity);
    std::array<INT32, kDirections> runs = ClearRun();
    runs[towards] = 0;
    if (const int away = longestRun(runs, false); away >= 0) oneLegRoute(entity, away, runs[away]);
    afterOneLegTactics(entity);
}

void AI_HeadFor() {
    Entity& entity = served();
    if (entity.AI_Action != Idle) return;
    const int towards = sectorOfDestination(entity);
    const std::array<INT32, kDirections> runs = ClearRun();
    const bool seen = AI_LineOfSight(INT32(entity.X), INT32(entity.Y), entity.Tac_Mve_X, entity.Tac_Mve_Y) != 0;
    const int direction = seen ? towards : longestRun(runs, true);
    oneLegRoute(entity, direction, runs[direction]);
    afterOneLegTactics(entity);
}

INT32 TargetInSight() {
    const Entity& entity = served();
    if (entity.BlockedShots > kBlockedTooOften) return 0;
    return AI_LineOfSight(INT32(entity.X), INT32(entity.Y), entity.Tac_Mve_X, entity.Tac_Mve_Y);
}

INT32 RoutePointInSight() {
    Entity& entity = served();
    if (entity.RouteX == kRouteEnd) entity.RouteX = entity.Tac_Mve_X, entity.RouteY = entity.Tac_Mve_Y;
    return AI_LineOfSight(INT32(entity.X), INT32(entity.Y), entity.RouteX, entity.RouteY);
}

}  // namespace plh
