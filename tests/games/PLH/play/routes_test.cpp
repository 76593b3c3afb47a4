#include "games/PLH/play/routes.h"

#include <gmock/gmock.h>

#include <chrono>

#include "enemy_fixture.h"
#include "games/PLH/play/ai.h"

namespace plh {
namespace {

using testing::ElementsAre;
using Leg = EnemyFixture::Leg;

// The back offices, level 1: a duct runs down x 20 from the long duct at y 19 into the east clerks' room
// (19..22, 10..13); the corridor at x 12 runs from the cashiers' hall down to the long corridor at y 6, which
// has doors down into the four small vaults; the vault stands at (12, 13) in the hall, behind low walls.
struct Routes : EnemyFixture {
    Routes() { buildLevel(1); }

    static std::vector<Leg> routeOf(INT8 type, int fromX, int fromY, int toX, int toY, INT8 body = kSeats) {
        Entity& entity = probe(type, fromX, fromY, body);
        heading(entity, toX, toY);
        AI_FindRoute();
        return legs(entity);
    }
};

TEST_F(Routes, AStraightDuctIsOneLegThatEndsWhereTheDestinationComesInSight) {
    EXPECT_THAT(routeOf(Mech, 20, 18, 21, 10), ElementsAre(Leg{20, 15, South}));
    const Entity& entity = CurEntities().Entities[kProbe];
    EXPECT_EQ(entity.RouteIdx, 0);
    EXPECT_EQ(entity.RouteX, 100000);
    EXPECT_EQ(entity.RouteY, 75000);
    EXPECT_EQ(entity.Route[1].X, kRouteEnd);
}

TEST_F(Routes, ALegEndsAtEachJunctionAndTheNextTriesTheWaysTowardsTheDestinationFirst) {
    // Down the corridor to the long one, west along it past the door at x 10, and on until the room at
    // (3..5, 2..4) can be seen through its door at (4, 5).
    EXPECT_THAT(routeOf(Mech, 12, 8, 3, 3), ElementsAre(Leg{12, 6, South}, Leg{10, 6, West}, Leg{4, 6, West}));
}

TEST_F(Routes, ADestinationInTheSameCellIsAnEmptyRoute) {
    Entity& entity = probe(Mech, 12, 8);
    entity.Route[0] = {1, 2, 3};
    entity.Tac_Mve_X = 12 * kCellSize + 2000, entity.Tac_Mve_Y = 8 * kCellSize - 2000;
    AI_FindRoute();
    EXPECT_EQ(entity.Route[0].X, kRouteEnd);
    EXPECT_EQ(entity.RouteIdx, 0);
}

TEST_F(Routes, AFlyerPlansOverTheVaultsLowWallsAndAWalkerGoesRound) {
    EXPECT_THAT(routeOf(Mech, 12, 14, 12, 12), ElementsAre(Leg{11, 14, West}));
    EXPECT_THAT(routeOf(FlyBoy, 12, 14, 12, 12), ElementsAre(Leg{12, 13, South}));
}

TEST_F(Routes, AComputerPlayerNeverPlansThroughItsSeatsClosedCells) {
    // Seat 1 may not enter x 9 and 11 at y 2..4: in the small vault (9..11, 2..4) x 10 is a corridor to it,
    // a dead end to the south, and it leaves by the door to the north.
    EXPECT_EQ(routeOf(Mech, 10, 3, 3, 3).front(), (Leg{9, 3, West}));
    const std::vector<Leg> route = routeOf(kComputerPlayer, 10, 3, 3, 3, 1);
    ASSERT_FALSE(route.empty());
    EXPECT_EQ(route.front(), (Leg{10, 6, North}));
    for (const Leg& leg : route) {
        SCOPED_TRACE(testing::PrintToString(leg));
        EXPECT_FALSE((leg.gx == 9 || leg.gx == 11) && leg.gy >= 2 && leg.gy <= 4);
    }
    // Another seat's closed cells are open to it.
    EXPECT_EQ(routeOf(kComputerPlayer, 10, 3, 3, 3, 0).front(), (Leg{9, 3, West}));
}

TEST_F(Routes, AnUnreachableCellEndsTheSearchLeavingTheEntityIdleForFiveSeconds) {
    // A duct of three cells on its own, closed at both ends.
    build({section(DeadEnd, FullTunnel, 2, 2), section(Straight, FullTunnel, 2, 1),
           section(DeadEnd, FullTunnel, 2, 0, 2)});
    Now = 30;
    Entity& entity = probe(Mech, 2, 1);
    heading(entity, 12, 12);
    entity.AI_Action = Advance;
    AI_FindRoute();
    EXPECT_EQ(entity.Route[0].X, kRouteEnd);
    EXPECT_EQ(entity.RouteX, kRouteEnd);
    EXPECT_EQ(entity.AI_Action, Idle);
    EXPECT_FLOAT_EQ(entity.Reaction_Cycle, 35);
    bool logged = false;
    for (int row = kFirstMessageRow; row <= kLastMessageRow; ++row)
        logged = logged || textRow(row).find("AI_FindRoute: Type 3 Num 4 Src[2][1] Dest[12][12]") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(Routes, ASearchThatCannotReachItsDestinationEndsInBoundedTime) {
    // From every cell of every level to the solid corner (1, 1), never in sight: each search runs until its
    // legs run out or it has tried all it may.
    const auto start = std::chrono::steady_clock::now();
    for (int level = 1; level < kLevels; ++level) {
        buildLevel(level);
        for (int gx = 1; gx < kGridSide - 1; ++gx)
            for (int gy = 1; gy < kGridSide - 1; ++gy)
                if (world().sectionAt(gx, gy) != kNoSection) routeOf(gx % 2 ? Mech : FlyBoy, gx, gy, 1, 1);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST_F(Routes, AfterTheTwentiethLegTheEntitySearchesAgainFromWhereItStands) {
    // From the hall's top down to the small vault at (11, 3): every cell of a room is a junction, so the
    // route runs out of legs before the vault comes in sight.
    Entity& entity = probe(Mech, 12, 22);
    heading(entity, 11, 3);
    AI_FindRoute();
    ASSERT_EQ(legs(entity).size(), std::size_t(kRouteLegs));
    const RouteLeg last = entity.Route[kRouteLegs - 1];
    entity.X = FLOAT32(last.X), entity.Y = FLOAT32(last.Y);
    entity.RouteIdx = kRouteLegs - 1;
    AdvanceRoute();
    EXPECT_EQ(entity.RouteIdx, 0);
    EXPECT_NE(entity.Route[0].X, kRouteEnd);
    EXPECT_EQ(entity.RouteX, entity.Route[0].X);
}

}  // namespace
}  // namespace plh
