#include "games/PLH/play/routes.h"

#include <array>
#include <vector>

#include "games/PLH/core/bodies.h"
#include "games/PLH/core/messages.h"
#include "games/PLH/play/ai.h"
#include "games/PLH/world/world.h"

namespace plh {
namespace {

constexpr FLOAT32 kIdleAfterNoRoute = 5.0F;

// Six cells of a level that a seat's computer player never plans through: the two values of one axis, each with
// the run of three on the other.
struct ClosedCells {
    bool pairOnX;  // the pair are X values and the run is of Y, or the other way round
    int pair0, pair1;
    int runFrom, runTo;

    bool holds(int gx, int gy) const {
        const int paired = pairOnX ? gx : gy, run = pairOnX ? gy : gx;
        return (paired == pair0 || paired == pair1) && run >= runFrom && run <= runTo;
    }
};
constexpr ClosedCells kOnlyTheCorner{true, 0, 0, 0, 0};
constexpr std::array<std::array<ClosedCells, kSeats>, kLevels> kClosedCells{{
    {kOnlyTheCorner, kOnlyTheCorner, kOnlyTheCorner, kOnlyTheCorner},
    {{{true, 3, 5, 2, 4}, {true, 9, 11, 2, 4}, {true, 19, 21, 2, 4}, {true, 13, 15, 2, 4}}},
    {kOnlyTheCorner, kOnlyTheCorner, kOnlyTheCorner, kOnlyTheCorner},
    {{{false, 21, 23, 1, 3}, {false, 1, 3, 1, 3}, {false, 21, 23, 21, 23}, {false, 1, 3, 21, 23}}},
    {{{true, 9, 11, 1, 3}, {true, 1, 3, 1, 3}, {true, 21, 23, 1, 3}, {true, 13, 15, 1, 3}}},
    {{{true, 21, 23, 21, 23}, {true, 1, 3, 21, 23}, {true, 21, 23, 1, 3}, {true, 1, 3, 1, 3}}},
    {kOnlyTheCorner, kOnlyTheCorner, kOnlyTheCorner, kOnlyTheCorner},
    {kOnlyTheCorner, kOnlyTheCorner, kOnlyTheCorner, kOnlyTheCorner},
}};

bool closedToSeat(int level, int seat, int gx, int gy) {
    if (level < 0 || level >= kLevels || seat < 0 || seat >= kSeats) return false;
    return kClosedCells[level][seat].holds(gx, gy);
}

// The order in which a leg tries the directions, those towards the destination first.
using Order = std::array<int, kDirections>;
Order directionOrder(int dx, int dy) {
    if (dx <= 0 && dy <= 0) return dx < dy ? Order{West, South, North, East} : Order{South, West, East, North};
    if (dx <= 0) return -dx < dy ? Order{North, West, East, South} : Order{West, North, South, East};
    if (dy <= 0) return -dy < dx ? Order{East, South, North, West} : Order{South, East, West, North};
    return dx < dy ? Order{North, East, West, South} : Order{East, North, South, West};
}

INT32 centreOf(int cell) { return cell * kCellSize; }

// One search over the cells, with the program's one visited map.
class RouteSearch {
public:
    RouteSearch(Entity& entity, int destX, int destY) : entity_(entity), destX_(destX), destY_(destY) {
        visited_.fill(0);
    }

    bool run(int startX, int startY);

private:
    struct Leg {
        int fromX, fromY;
        std::array<bool, kDirections> tried{};
        std::vector<int> cells;  // marked visited by its run
    };
    enum class Run { Closed, Failed, Junction, Arrived };

    Run walk(Leg& leg, int direction, int& endX, int& endY);
    bool inSightOfDestination(int gx, int gy) const {
        return AI_LineOfSight(centreOf(gx), centreOf(gy), centreOf(destX_), centreOf(destY_)) != 0;
    }
    void unmark(Leg& leg) {
        for (const int cell : leg.cells) visited_[cell] = 0;
        leg.cells.clear();
    }
    void store(int index, int gx, int gy, int direction) {
        entity_.Route[index] = {centreOf(gx), centreOf(gy), direction};
    }

    Entity& entity_;
    int destX_, destY_;
    int runs_ = 0;
    static inline std::array<UINT8, kGridCells> visited_{};
};

RouteSearch::Run RouteSearch::walk(Leg& leg, int direction, int& endX, int& endY) {
    int gx = leg.fromX, gy = leg.fromY;
    while (RouteStepOpen(entity_, gx, gy, direction)) {
        gx += kSteps[direction].dx;
        gy += kSteps[direction].dy;
        const int cell = cellIndex(gx, gy);
        if (visited_[cell]) return Run::Failed;
        visited_[cell] = 1;
        leg.cells.push_back(cell);
        endX = gx, endY = gy;
        if ((gx == destX_ && gy == destY_) || inSightOfDestination(gx, gy)) return Run::Arrived;
        const bool corridor = !RouteStepOpen(entity_, gx, gy, turned(direction, 1)) &&
                              !RouteStepOpen(entity_, gx, gy, turned(direction, 3));
        if (!corridor) return Run::Junction;
    }
    return leg.cells.empty() ? Run::Closed : Run::Failed;
}

bool RouteSearch::run(int startX, int startY) {
    std::vector<Leg> legs;
    legs.push_back({startX, startY});
    visited_[cellIndex(startX, startY)] = 1;
    while (!legs.empty()) {
        const int m = static_cast<int>(legs.size()) - 1;
        const Order order = directionOrder(destX_ - legs[m].fromX, destY_ - legs[m].fromY);
        bool extended = false;
        for (const int direction : order) {
            if (legs[m].tried[direction]) continue;
            legs[m].tried[direction] = true;
            if (++runs_ > kMostRouteRuns) return false;
            int endX = 0, endY = 0;
            const Run result = walk(legs[m], direction, endX, endY);
            if (result == Run::Arrived) {
                store(m, endX, endY, direction);
                for (int later = m + 1; later < kRouteLegs; ++later) entity_.Route[later].X = kRouteEnd;
                return true;
            }
            if (result != Run::Junction) {
                unmark(legs[m]);
                continue;
            }
            store(m, endX, endY, direction);
            if (m + 1 == kRouteLegs) return true;
            Leg next{endX, endY};
            next.tried[opposite(direction)] = true;
            legs.push_back(std::move(next));
            extended = true;
            break;
        }
        if (extended) continue;
        legs.pop_back();
        if (!legs.empty()) unmark(legs.back());
    }
    return false;
}

void noRoute(Entity& entity, int startX, int startY, int destX, int destY) {
    DebugPrint("AI_FindRoute: Type %d Num %d Src[%d][%d] Dest[%d][%d]\n", INT32(entity.Type), INT32(entity.Num), startX,
               startY, destX, destY);
    entity.Route[0].X = kRouteEnd;
    entity.RouteIdx = 0;
    SetRoutePoint();
    entity.AI_Action = Idle;
    entity.Reaction_Cycle = Now + kIdleAfterNoRoute;
    GAMEDATA& game = *CurGame;
    if (game.Attract && entity.Num == game.DebugEntity) game.DebugEntity = INT16((game.DebugEntity + 1) % kSeats);
}

}  // namespace

bool RouteStepOpen(const Entity& entity, int gx, int gy, int direction) {
    const World& world = CurWorld();
    const int nx = gx + kSteps[direction].dx, ny = gy + kSteps[direction].dy;
    if (!isOnGrid(gx, gy) || world.sectionAt(nx, ny) == kNoSection) return false;
    const UINT8 wall = world.cell(gx, gy).Walls[direction];
    const bool open = wall == Open || (valuesOf(entity).flying && (wall & 1) == 0);
    if (!open) return false;
    return entity.Type != kComputerPlayer || !closedToSeat(CurGame->Level, entity.Num, nx, ny);
}

void AI_FindRoute() {
    Entity& entity = *CurEntity();
    const int destX = (entity.Tac_Mve_X + kHalfCell) / kCellSize, destY = (entity.Tac_Mve_Y + kHalfCell) / kCellSize;
    const int startX = gridOf(entity.X), startY = gridOf(entity.Y);
    entity.RouteIdx = 0;
    if (startX == destX && startY == destY) {
        entity.Route[0].X = kRouteEnd;
        return;
    }
    if (!isOnGrid(startX, startY) || !isOnGrid(destX, destY) || !RouteSearch(entity, destX, destY).run(startX, startY))
        return noRoute(entity, startX, startY, destX, destY);
    SetRoutePoint();
}

void SetRoutePoint() {
    Entity& entity = *CurEntity();
    if (entity.RouteIdx < 0 || entity.RouteIdx >= kRouteLegs) entity.RouteIdx = 0;
    entity.RouteX = entity.Route[entity.RouteIdx].X;
    entity.RouteY = entity.Route[entity.RouteIdx].Y;
}

void AdvanceRoute() {
    Entity& entity = *CurEntity();
    if (++entity.RouteIdx >= kRouteLegs) return AI_FindRoute();
    SetRoutePoint();
}

}  // namespace plh
