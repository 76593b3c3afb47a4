#include <gtest/gtest.h>

#include "enemy_fixture.h"
#include "games/PLH/core/bodies.h"
#include "games/PLH/play/ai.h"
#include "games/PLH/world/hit_objects.h"

namespace plh {
namespace {

// The back offices with every seat played by the computer: the seats start at (10, 22), (11, 22), (13, 22)
// and (14, 22) in the top room; the probe stands in the duct below it at (12, 20). A distance in cells is
// truncated towards zero on each axis, so the seats are 5, 4, 5 and 8 squared cells from it.
struct Seek : EnemyFixture {
    Seek() { buildLevel(1); }
};

TEST_F(Seek, ASeatIsChosenByDistanceWithTheCurrentTargetAtHalfAndAJustStruckOneLeftAlone) {
    const struct {
        const char* what;
        INT32 mode;
        int struck, current;  // -1 none
        int seat;
        INT32 result;
    } cases[] = {
        {"the nearest", 1, -1, -1, 1, 4},
        {"close by only", -1, -1, -1, 1, 4},
        {"a seat just struck is passed over, and the first of two as near wins", 0, 1, -1, 0, 5},
        {"but not by a search anywhere", 1, 1, -1, 1, 4},
        {"the current target at half its distance", 1, -1, 2, 2, 2},
        {"and no nearer than a new one as near as that", 1, -1, 3, 1, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game().HitTime = {};
        if (c.struck >= 0) game().HitTime[c.struck] = 1;
        Entity& entity = probe(Mech, 12, 20);
        if (c.current >= 0) entity.Tac_Att_TgtType = GoesForPlayer, entity.Tac_Att_TgtID = INT8(c.current);
        EXPECT_EQ(AI_SeekPlayer(c.mode), c.result);
        EXPECT_EQ(entity.Tac_Att_TgtType, GoesForPlayer);
        EXPECT_EQ(entity.Tac_Att_TgtID, c.seat);
        EXPECT_EQ(entity.Tac_Mve_X, INT32(BodyAt(c.seat).BodyPos.x));
        EXPECT_EQ(entity.Tac_Mve_Y, INT32(BodyAt(c.seat).BodyPos.y));
    }
}

TEST_F(Seek, NobodyWithinReachLeavesTheEntitysPlansAsTheyWere) {
    Entity& entity = probe(Mech, 12, 8);  // fourteen cells below the seats
    heading(entity, 3, 3);
    EXPECT_EQ(AI_SeekPlayer(0), 0);
    EXPECT_EQ(entity.Tac_Mve_X, 3 * kCellSize);
    EXPECT_EQ(entity.Tac_Att_TgtType, NoTarget);
    // A computer player looks only for people, unless it searches anywhere.
    Entity& player = probe(kComputerPlayer, 12, 20, 0);
    EXPECT_EQ(AI_SeekPlayer(0), 0);
    game().SeatFlags[3] = SeatInGame;
    EXPECT_EQ(AI_SeekPlayer(0), 8);
    EXPECT_EQ(player.Tac_Att_TgtID, 3);
    game().SeatFlags[3] = 0;
    player.Num = 1;
    player.Tac_Att_TgtType = NoTarget;
    EXPECT_EQ(AI_SeekPlayer(1), 5);
    EXPECT_EQ(player.Tac_Att_TgtID, 0);  // never its own seat, the nearest
}

TEST_F(Seek, AComputerPlayerWithItsOwnTargetsShotGoesForTheFinalTargetUnlessTheLevelIsTooHardForOne) {
    const struct {
        int humans, level;
        INT8 beginner;
        INT32 attract, winner;
        INT32 goes;
    } cases[] = {
        {1, 2, 0, 0, 0, 1}, {1, 3, 0, 0, 0, 0}, {1, 2, 1, 0, 0, 0}, {1, 1, 1, 0, 0, 1},
        {2, 7, 0, 0, 0, 1}, {2, 2, 0, 1, 0, 0}, {2, 2, 0, 0, 2, 0},
    };
    CurHitObjects().Targets[1].TargetCount = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.humans << " humans, level " << c.level << " beginner " << int(c.beginner)
                                        << " attract " << c.attract << " winner " << c.winner);
        game().SeatFlags = {};
        for (int seat = 2; seat < 2 + c.humans; ++seat) game().SeatFlags[seat] = SeatInGame;
        game().Level = UINT8(c.level);
        game().BeginnerFlag = c.beginner;
        game().Attract = c.attract;
        game().LevelWinner = INT16(c.winner);
        Entity& entity = probe(kComputerPlayer, 12, 20, 1);
        EXPECT_EQ(AI_SeekTarget(), c.goes);
        if (!c.goes) continue;
        EXPECT_EQ(entity.Tac_Att_TgtType, GoesForTarget);
        EXPECT_EQ(entity.Tac_Att_TgtID, -1);
        EXPECT_EQ(entity.Tac_Mve_X, 12 * kCellSize);  // the vault
        EXPECT_EQ(entity.Tac_Mve_Y, 13 * kCellSize);
    }
}

TEST_F(Seek, ASpinHeadsStraightForWhatItSeesOrDownItsLongestRun) {
    // From the top room's bottom row the runs are 1 up, 3 either side and 8 down the corridor.
    Entity& entity = probe(Spinner, 12, 22);
    entity.AI_Action = Idle;
    heading(entity, 14, 22);  // in sight, to the east
    AI_HeadFor();
    EXPECT_EQ(legs(entity), (std::vector<Leg>{{15, 22, East}}));
    EXPECT_EQ(entity.AI_Tactics, FollowRoute);
    heading(entity, 12, 3);  // out of sight
    AI_HeadFor();
    EXPECT_EQ(legs(entity), (std::vector<Leg>{{12, 14, South}}));
    entity.AI_Action = Turn;  // only when it stands
    heading(entity, 14, 22);
    AI_HeadFor();
    EXPECT_EQ(legs(entity), (std::vector<Leg>{{12, 14, South}}));
}

TEST_F(Seek, ARetreatRunsAnyWayButTowardsTheThreat) {
    Entity& entity = probe(5, 12, 22);
    heading(entity, 12, 3);  // the threat is down the corridor, so an equal run east or west wins
    AI_Retreat();
    const std::vector<Leg> route = legs(entity);
    ASSERT_EQ(route.size(), 1u);
    EXPECT_TRUE(route[0] == (Leg{15, 22, East}) || route[0] == (Leg{9, 22, West})) << testing::PrintToString(route);
    EXPECT_EQ(entity.AI_Tactics, FollowRoute);
    EXPECT_EQ(entity.Reaction_Cycle, 0);
}

// Near: the probe in the duct below the seats, four squared cells from the nearest; far: fourteen cells below them,
// beyond the reach of 100 that the first choice of types 1 and 2 looks within.
TEST_F(Seek, EachTypeChoosesItsStrategyAndTacticsByItsTable) {
    const struct {
        INT8 type;
        bool near;
        Strategy strategy;
        Tactics tactics;
    } cases[] = {
        {kComputerPlayer, true, PlayerStrategy, ApproachAndAttack},
        {1, true, GoForNearestPlayer, ApproachAndAttack},
        {1, false, StandAndAttack, AttackInPlace},
        {2, true, GoForNearestPlayer, ApproachAndAttack},
        {2, false, WanderOrTargets, FollowRoute},
        {Mech, true, StandAndAttack, AttackInPlace},
        {FlyBoy, true, GoForNearestPlayer, ApproachAndAttack},  // within 19 squared cells it closes in
        {FlyBoy, false, GoForNearestPlayer, AttackInPlace},     // farther it shoots from where it is
        {7, true, GoForNearestPlayer, ApproachAndAttack},
        {8, true, WanderOrTargets, AttackInPlace},  // below 8 squared cells it shoots
        {8, false, WanderOrTargets, FollowRoute},
    };
    constexpr FLOAT32 kOffset = 0.05F;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << int(c.type) << (c.near ? " near" : " far"));
        Entity& entity = probe(c.type, 12, c.near ? 20 : 8, c.type == kComputerPlayer ? 0 : kSeats);
        entity.CycleOffset = kOffset;
        const EnemyTypeValues& values = valuesOf(entity);
        Get_AI_Strategy();
        EXPECT_EQ(entity.AI_Strategy, c.strategy);
        EXPECT_FLOAT_EQ(entity.Strategy_Cycle, Now + values.strategyPeriod + kOffset);
        EXPECT_EQ(entity.Decision_Cycle, 0);
        entity.Reaction_Cycle = Now + 1;
        Get_AI_Tactics();
        EXPECT_EQ(entity.AI_Tactics, c.tactics);
        EXPECT_FLOAT_EQ(entity.Decision_Cycle, Now + values.decisionPeriod + kOffset);
        EXPECT_EQ(entity.Reaction_Cycle, 0);
    }
}

}  // namespace
}  // namespace plh
