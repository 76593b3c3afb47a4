#include "games/PLH/play/enemy_actions.h"

#include <gtest/gtest.h>

#include <cmath>

#include "enemy_fixture.h"
#include "games/PLH/core/animation.h"
#include "games/PLH/core/bodies.h"
#include "games/PLH/core/level_files.h"
#include "games/PLH/play/ai.h"
#include "games/PLH/play/enemies.h"
#include "games/PLH/scene/bodies.h"
#include "games/PLH/world/grid.h"
#include "games/PLH/world/hit_objects.h"
#include "games/PLH/world/model_table.h"
#include "pc/directory.h"

namespace plh {
namespace {

// Level 1 with the shipped figures and every seat played by the computer. Its FlyBoy hovers in the long duct
// at (12, 19), under a ceiling of 3500.
struct Actions : EnemyFixture {
    Actions() {
        pc.install("PLH/runfiles");
        pc::changeDirectory("c:\\PLH");
        AnimReset();
        LoadAnimDatabase(kAnimDatabase);
        buildLevel(1);
        FrameTime = 0.1F;
        Now = 20;
    }
    // The first entity of the type, served.
    static Entity& serve(INT8 type) {
        for (int index = 0; index < game().EntityCount; ++index) {
            if (CurEntities().Entities[index].Type != type) continue;
            CurEntityIndex = index;
            Entity& entity = CurEntities().Entities[index];
            const QRCVEC at = BodyAt(entity.Num).BodyPos;
            entity.X = at.x, entity.Y = at.y, entity.Z = at.z;
            return entity;
        }
        ADD_FAILURE() << "no entity of type " << int(type);
        return CurEntities().Entities[0];
    }
    // The entity's one hit object in the pool, at the slot; whatever the level filed for it is taken out.
    static HitObject& hitObjectOf(const Entity& entity, int slot) {
        HitObjectPool& pool = CurHitObjects();
        for (int other = 0; other < kHitObjects; ++other) {
            const HitObject& object = pool.HitObjects[other];
            if (object.EntityIndex == CurEntityIndex || (object.Type == HitEnemy && object.Id == entity.Model_ID))
                pool.HitObjectUsed[other] = 0;
        }
        pool.HitObjectUsed[slot] = 1;
        HitObject& object = pool.HitObjects[slot];
        object = HitObject{};
        object.Type = HitEnemy;
        object.Sub = entity.Type;
        object.Id = entity.Model_ID;
        object.EntityIndex = INT8(CurEntityIndex);
        return object;
    }
    // Its body model faces along the heading.
    static void face(const Entity& entity, FLOAT32 heading) {
        QRCMAT& mat = ModelAt(entity.Model_ID).model.mat;
        mat[1][0] = -std::sin(heading), mat[1][1] = std::cos(heading);
    }
};

TEST_F(Actions, ATurnStopsAtItsTargetHeadingAndKeepsTheHeadingWithinAHalfTurn) {
    Entity& entity = serve(Mech);
    Body& body = BodyAt(entity.Num);
    entity.AI_Action = Turn;
    const struct {
        INT8 sign;
        FLOAT32 from, to;
        std::array<FLOAT32, 2> after;  // 3 pi / 2 a second at 0.1 s a tick
    } cases[] = {
        {1, 2.5F, 3.0F, {2.5F + 0.47123889F, 3.0F}},
        {1, 3.0F, -3.0F, {-3.0F, -3.0F}},  // the short way, over the half turn
        {-1, -3.0F, 3.0F, {3.0F, 3.0F}},
        {-1, 0.5F, -0.2F, {0.5F - 0.47123889F, -0.2F}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        body.Heading = c.from;
        entity.Act_Trn_D = c.sign;
        entity.Act_Trn_F = c.to;
        for (const FLOAT32 after : c.after) {
            AI_ActivityControl();
            EXPECT_NEAR(body.Heading, after, 1e-5F);
            EXPECT_GE(body.Heading, -kAiPi);
            EXPECT_LT(body.Heading, kAiPi);
        }
    }
}

TEST_F(Actions, AnEnemyWhoseShotsWereBlockedTooOftenStopsFiringAndEachQuietTickEasesTheCount) {
    Entity& entity = serve(Mech);
    Body& body = BodyAt(entity.Num);
    entity.AI_Action = FireAction;
    AI_ActivityControl();  // first into its fire animation
    EXPECT_EQ(body.Anim, ActionAnims[Mech][Fire]);
    EXPECT_EQ(body.Action, Fire);
    EXPECT_EQ(entity.NextFireTime, 0);

    entity.BlockedShots = 11;
    entity.Reaction_Cycle = 25;
    AI_ActivityControl();
    EXPECT_EQ(entity.Reaction_Cycle, 0);  // it decides again at once
    EXPECT_EQ(entity.NextFireTime, 0);

    entity.BlockedShots = 10;
    AI_ActivityControl();
    EXPECT_FLOAT_EQ(entity.NextFireTime, 20 + 2.5F);  // the Mech's fire interval
    AI_ActivityControl();
    EXPECT_FLOAT_EQ(entity.NextFireTime, 22.5F);

    entity.AI_Action = Idle;
    entity.BlockedShots = 10;
    AI_ActivityControl();
    EXPECT_EQ(entity.BlockedShots, 9);
    entity.BlockedShots = 0;
    AI_ActivityControl();
    EXPECT_EQ(entity.BlockedShots, 0);
}

TEST_F(Actions, AComputerPlayerFiresOnlyInTheMiddleOfItsFireAnimationAndTwiceASecondAtMost) {
    Entity& entity = serve(kComputerPlayer);
    Body& body = BodyAt(entity.Num);
    entity.AI_Action = FireAction;
    AI_ActivityControl();
    ASSERT_EQ(body.Anim, ActionAnims[0][Fire]);
    FLOAT32& next = game().NextShotTime[entity.Num];
    const struct {
        FLOAT32 now, animTime, animAfter, nextShot;
    } ticks[] = {
        {20.0F, 3, 3, 0},              // before its shots
        {20.0F, 5, 5, 20.5F},          // the first shot
        {20.3F, 10, 10, 20.5F},        // too soon
        {20.5F, 20, 20, 21.0F},        // the window's last frame
        {21.0F, 20.5F, 20.5F, 21.0F},  // past it
        {21.0F, 21.2F, 5, 21.5F},      // the animation loops back to its first shot
    };
    for (const auto& tick : ticks) {
        SCOPED_TRACE(tick.animTime);
        Now = tick.now;
        body.AnimTime = tick.animTime;
        entity.BlockedShots = 0;  // whatever its shots met
        AI_ActivityControl();
        EXPECT_FLOAT_EQ(body.AnimTime, tick.animAfter);
        EXPECT_FLOAT_EQ(next, tick.nextShot);
    }
}

TEST_F(Actions, AFlyerUnderALowCeilingDescendsBeforeItMovesOn) {
    Entity& entity = serve(FlyBoy);
    ASSERT_EQ(CurWorld().cell(12, 19).Ceiling, 3500);
    HitObject& object = hitObjectOf(entity, 3);
    object.ZLow = 2800, object.ZHigh = 3800;

    entity.Z = BodyAt(entity.Num).BodyPos.z = 3000;  // up where the ceiling is within 1000
    entity.AI_Tactics = FollowRoute;
    entity.Route[0] = {13 * kCellSize, 19 * kCellSize, East};
    entity.RouteIdx = 0;
    face(entity, 3 * kAiPi / 2);  // along +x, to the route's point
    AI_Action();
    EXPECT_EQ(entity.AI_Action, ClimbOrDescend);
    EXPECT_EQ(entity.TargetHeight, 2500);
    EXPECT_EQ(entity.Descend, 1);
    EXPECT_EQ(entity.TaskFlag, kEntityBusy);

    AI_ActivityControl();
    EXPECT_EQ(BodyAt(entity.Num).BodyPos.z, 2800);
    EXPECT_EQ(object.ZLow, 2600);
    EXPECT_EQ(object.ZHigh, 3600);
    entity.Z = 2800;
    AI_Action();  // still above its height
    EXPECT_EQ(entity.TaskFlag, kEntityBusy);
    AI_ActivityControl();
    AI_ActivityControl();
    entity.Z = BodyAt(entity.Num).BodyPos.z;
    EXPECT_EQ(entity.Z, 2400);
    AI_Action();
    EXPECT_EQ(entity.TaskFlag, kEntityIdle);
    AI_Action();  // and on along the duct
    EXPECT_EQ(entity.AI_Action, Advance);
}

TEST_F(Actions, ABodyThatRanIntoSomethingTurnsAwayBeforeAnythingElse) {
    Entity& entity = serve(Mech);
    Body& body = BodyAt(entity.Num);
    face(entity, 0);
    body.TurnAway = 30;
    AI_Action();
    EXPECT_EQ(entity.AI_Action, Turn);
    EXPECT_NEAR(entity.Act_Trn_F, 2.35619449F, 1e-6F);
    EXPECT_EQ(body.TurnAway, 31);
    face(entity, 2.3F);
    AI_Action();
    EXPECT_EQ(body.TurnAway, 0);
}

TEST_F(Actions, AnEnemyAimsAtTheMiddleOfWhatItGoesForInTheCellItAimsAt) {
    // The Mech at (10, 12) holds its gun at 1700; it aims at (10, 15), three cells on.
    Entity& entity = serve(Mech);
    ASSERT_EQ(ModelAt(BodyAt(entity.Num).GunModel).model.mat.row(QRCMAT::Position).z, 1700);
    heading(entity, 10, 15);
    EXPECT_EQ(AimElevation(), 0);  // nothing stands there
    HitObjectPool& pool = CurHitObjects();
    HitObject& player = pool.HitObjects[20];
    HitObject& panel = pool.HitObjects[21];
    player.Type = HitPlayer, player.ZLow = 0, player.ZHigh = 3000, player.Next = 21;
    panel.Type = HitScenery, panel.ZLow = 0, panel.ZHigh = 3500, panel.Next = kNoHitObject;
    CurWorld().cell(10, 15).HitList = 20;
    entity.Tac_Att_TgtType = GoesForPlayer;
    EXPECT_FLOAT_EQ(AimElevation(), std::atan(-200.0F / 15000));  // the player's middle, 1500
    entity.Tac_Att_TgtType = GoesForTarget;                       // none of that kind: the list's last
    EXPECT_FLOAT_EQ(AimElevation(), std::atan(50.0F / 15000));
}

TEST_F(Actions, APcThatDoesNotDecideOnlyKeepsAFlyersHitObjectAtItsHeight) {
    CameraMachine = true;
    Entity& entity = serve(FlyBoy);
    HitObject& object = hitObjectOf(entity, 30);
    object.ZLow = 1000, object.ZHigh = 2001;
    BodyAt(entity.Num).BodyPos.z = 2500;  // as the deciding PC's body atom put it
    const Entity before = entity;
    AI_Control();
    EXPECT_EQ(object.ZLow, 2000);
    EXPECT_EQ(object.ZHigh, 3000);
    EXPECT_EQ(entity.Z, before.Z);  // nothing decided
    EXPECT_EQ(entity.Decision_Cycle, before.Decision_Cycle);
}

TEST_F(Actions, AnEntityWhoseRoutePointWentOutOfSightPlansAgainFromWhereItStands) {
    // In the duct below the top room at (12, 20); the point it was making for, the foot of the east duct at
    // (20, 14), lies beyond the solid ground around (16, 17).
    Entity& entity = probe(Mech, 12, 20);
    heading(entity, 12, 8);
    entity.AI_Tactics = FollowRoute;
    entity.Route[0] = {20 * kCellSize, 14 * kCellSize, South};
    entity.Route[1].X = kRouteEnd;
    entity.RouteIdx = 0;
    entity.Decision_Cycle = 30;
    AI_Action();
    EXPECT_EQ(entity.AI_Action, Idle);
    EXPECT_EQ(entity.Decision_Cycle, 0);  // and tactics are chosen anew
    EXPECT_EQ(entity.RouteIdx, 0);
    EXPECT_NE(entity.Route[0].X, 20 * kCellSize);
    EXPECT_EQ(AI_LineOfSight(INT32(entity.X), INT32(entity.Y), entity.Route[0].X, entity.Route[0].Y), 1);
}

// Two simulated minutes of the level as the game tick drives it, its enemies gone: the four computer players,
// whose own targets count as shot, make for the vault at (12, 13) by the level's route table, nine cells down
// from their starts. The first to have it within reach fires at it and wins the level.
TEST_F(Actions, ComputerPlayersWithNothingElseToDoMakeForTheVaultAndTheFirstThereWinsTheLevel) {
    pc.install("PLH/levels");
    LoadRouteFile(1, game());
    pc.type("x");  // a fatal exit ends the test instead of waiting for the operator
    for (TargetTable& own : CurHitObjects().Targets) {
        own.TargetCount = 0;
        own.TargetHit.fill(1);
    }
    for (int index = 0; index < game().EntityCount; ++index) {
        Entity& entity = CurEntities().Entities[index];
        if (entity.Type == kComputerPlayer) continue;
        entity.TaskFlag = kEntityDead;
        BodyAt(entity.Num).Inactive = 1;
    }
    FrameTime = 0.05F;
    game().NextTuneTime2 = 1e9F;
    world().DoorsOpen = 1;  // doors open for the bodies that stand at them, which the hit objects tell
    std::array<FLOAT32, kSeats> nearest;
    nearest.fill(1e9F);
    int firedAtTheVault = 0;
    for (int tick = 0; tick < 2400; ++tick) {
        Now += FrameTime;
        ++game().TickCount;
        const std::array<FLOAT32, kSeats> shotTimes = game().NextShotTime;
        AI_Control();
        UpdateBodies();
        UpdateDoors(game(), world());
        for (int seat = 0; seat < kSeats; ++seat) {
            const QRCVEC at = BodyAt(seat).BodyPos;
            const FLOAT32 apart = std::max(std::fabs(at.x - 60000), std::fabs(at.y - 65000));
            nearest[seat] = std::min(nearest[seat], apart);
            const bool fired = game().NextShotTime[seat] != shotTimes[seat];
            if (fired && apart < FLOAT32(kEnemyTypeValues[kComputerPlayer].attackRange)) ++firedAtTheVault;
        }
    }
    for (int seat = 0; seat < kSeats; ++seat) EXPECT_LT(nearest[seat], 8 * kCellSize) << seat;  // all set off
    EXPECT_GE(firedAtTheVault, 1);
    EXPECT_GT(game().LevelWinner, 0);
    EXPECT_EQ(pc.takeOutput().find("*****"), std::string::npos);
}

}  // namespace
}  // namespace plh
