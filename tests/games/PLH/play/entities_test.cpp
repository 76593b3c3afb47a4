#include "games/PLH/world/entities.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <set>

#include "enemy_fixture.h"
#include "games/PLH/core/bodies.h"
#include "games/PLH/play/ai.h"
#include "games/PLH/play/enemies.h"
#include "games/PLH/scene/speech.h"
#include "games/PLH/world/hit_objects.h"
#include "games/PLH/world/model_table.h"
#include "games/PLH/world/views.h"

namespace plh {
namespace {

using Entities = EnemyFixture;

TEST_F(Entities, EveryEnemyAndEveryEmptySeatBecomesAnEntityOfItsBody) {
    Now = 3;
    game().SeatFlags[2] = SeatInGame;
    buildLevel(1);  // a FlyBoy at (12, 19), Mechs at (10, 12) and (16, 6)
    const EntityTable& table = CurEntities();
    ASSERT_EQ(game().EntityCount, 3 + 3);
    std::multiset<int> types, seats;
    for (int index = 0; index < game().EntityCount; ++index) {
        SCOPED_TRACE(index);
        const Entity& entity = table.Entities[index];
        const Body& body = BodyAt(entity.Num);
        types.insert(entity.Type);
        if (entity.Type == kComputerPlayer) seats.insert(entity.Num);
        EXPECT_EQ(entity.Model_ID, body.MainModel);
        EXPECT_EQ(entity.TaskFlag, kEntityIdle);
        EXPECT_FLOAT_EQ(entity.CycleOffset, FLOAT32(index) / 100);
        EXPECT_EQ(entity.Strategy_Cycle, 0);
        EXPECT_EQ(entity.AI_Action, Idle);
        const EnemyTypeValues& values = kEnemyTypeValues[entity.Type];
        EXPECT_EQ(entity.AI_Strategy, values.firstStrategy);
        EXPECT_EQ(entity.AI_Tactics, values.firstTactics);
        EXPECT_FLOAT_EQ(entity.Decision_Cycle, 3 + values.decisionPeriod);
        EXPECT_FLOAT_EQ(entity.Reaction_Cycle, entity.Type == kComputerPlayer ? 0 : 3 + values.reactionPeriod);
    }
    EXPECT_EQ(types, (std::multiset<int>{0, 0, 0, Mech, Mech, FlyBoy}));
    EXPECT_EQ(seats, (std::multiset<int>{0, 1, 3}));  // seat 2 is played
    EXPECT_EQ(table.Entities[game().EntityCount].TaskFlag, kEntityDead);
}

TEST_F(Entities, OnLevelThreeOneSeatBecomesTheSpecialEnemy) {
    CameraFitted = true;
    game().SeatFlags[0] = game().SeatFlags[2] = SeatInGame;
    std::set<int> chosen;
    for (int build = 0; build < 12; ++build) {
        buildLevel(3);
        chosen.insert(CurEntities().SpecialEnemy);
        EXPECT_EQ(CurEntities().SpecialCount, 40);
    }
    EXPECT_EQ(chosen, (std::set<int>{0, 2}));  // with two players, one of them
    const EnemyAtom& atom = CurEntities().Echo[0];
    EXPECT_EQ(atom.type, SpecialReleaseAtom);
    EXPECT_EQ(atom.length, 2);
    EXPECT_EQ(atom.bytes[1], CurEntities().SpecialEnemy);

    game().SeatFlags = {};
    game().SeatFlags[1] = SeatInGame;
    chosen.clear();
    for (int build = 0; build < 30; ++build) {
        buildLevel(3);
        chosen.insert(CurEntities().SpecialEnemy);
    }
    EXPECT_GT(chosen.size(), 1u);  // with one player, any seat
    buildLevel(2);
    EXPECT_EQ(CurEntities().SpecialEnemy, -1);
}

TEST_F(Entities, TheSpecialEnemyScoresEverySecondUntilItsCountRunsOut) {
    CameraFitted = true;
    buildLevel(3);
    EntityTable& table = CurEntities();
    const int seat = table.SpecialEnemy;
    ASSERT_GE(seat, 0);
    game().NextTuneTime2 = 1e9F;  // the level's music has gone on to its last track
    table.EchoCount = 0;
    Now = 1;
    UpdateSpecial();
    EXPECT_FLOAT_EQ(table.SpecialTime, 11);
    EXPECT_EQ(game().Score[seat], 0);
    Now = 13.5F;  // three seconds are due at once
    UpdateSpecial();
    EXPECT_EQ(game().Score[seat], 75);
    EXPECT_EQ(table.SpecialCount, 37);
    EXPECT_FLOAT_EQ(table.SpecialTime, 14);
    ASSERT_EQ(table.EchoCount, 3);
    EXPECT_EQ(table.Echo[2].type, SpecialCountAtom);
    EXPECT_EQ(table.Echo[2].bytes[1], 37);
    Now = 60;
    UpdateSpecial();
    EXPECT_EQ(table.SpecialEnemy, -1);
    EXPECT_EQ(game().Score[seat], 40 * 25);
}

// Seat 0 in the back offices' top room at (10, 22), its own target filed as the pool files it.
struct Facing : EnemyFixture {
    Facing() {
        game().SeatFlags[0] = SeatInGame;
        buildLevel(1);
        HitObjectPool& pool = CurHitObjects();
        pool.Targets[0].TargetCount = 1;
        pool.Targets[0].TargetHit[0] = 0;
        pool.HitObjectUsed[kSlot] = 1;
        HitObject& target = pool.HitObjects[kSlot];
        target = HitObject{};
        target.Type = HitTarget;
        target.Sub = 0;
        target.TargetSlot = 0;
        target.Id = INT16(world().TargetList.models[0]);
    }
    static constexpr int kSlot = 9;
    static void targetAt(int gx, int gy) {
        ModelAt(CurHitObjects().HitObjects[kSlot].Id)
            .model.mat.setRow(QRCMAT::Position, {FLOAT32(gx * kCellSize), FLOAT32(gy * kCellSize), 1500});
    }
    static void look(FLOAT32 heading) {
        QRCMAT& view = SeatOf(0).SeatView.mat;
        view[1][0] = -std::sin(heading), view[1][1] = std::cos(heading);
    }
};

TEST_F(Facing, ASeatFacesItsTargetWhenItLooksWithinThirtyDegreesOfItNearByAndInSight) {
    const FLOAT32 east = 3 * kAiPi / 2;
    const struct {
        int gx, gy;
        FLOAT32 heading;
        INT32 faces;
    } cases[] = {
        {13, 22, east, 1},          // three cells along the room
        {13, 22, east + 0.5F, 1},   // within 30 degrees
        {13, 22, east - 0.55F, 0},  // beyond them
        {14, 22, east, 0},          // four cells off is too far
        {12, 19, 3.6F, 0},          // the long duct beneath is out of sight
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gx << "," << c.gy << " " << c.heading);
        targetAt(c.gx, c.gy);
        look(c.heading);
        EXPECT_EQ(PlayerFacesTarget(0), c.faces);
    }
    targetAt(13, 22);
    look(east);
    CurHitObjects().Targets[0].TargetHit[0] = 1;  // shot already
    EXPECT_EQ(PlayerFacesTarget(0), 0);
    CurHitObjects().HitObjects[kSlot].Sub = kFinalTarget;  // the final target counts once the seat's own are done
    EXPECT_EQ(PlayerFacesTarget(0), 0);
    CurHitObjects().Targets[0].TargetCount = 0;
    EXPECT_EQ(PlayerFacesTarget(0), 1);
}

TEST_F(Entities, TheAnnouncerWelcomesAPlayerOnLevelOneAndRemindsItWhereToGo) {
    game().SeatFlags[0] = SeatInGame;
    buildLevel(1);  // seat 0 starts at (10, 22), in the level's hint area (9..15, 20..23)
    game().NextTuneTime2 = 1e9F;
    game().TimeLeft = 200;
    CurHitObjects().Targets[0].TargetCount = 3;
    const SpeechState& speech = game().Speech[0];
    Now = 1;
    UpdateSpecial();
    EXPECT_TRUE(Said(0, LineWelcome));
    EXPECT_FALSE(Said(0, LineFollowTheArrows));  // one line a turn
    Now = 2;
    UpdateSpecial();
    EXPECT_TRUE(Said(0, LineFollowTheArrows));
    Now = 3;
    UpdateSpecial();  // targets left: look for the arrows, and again twenty seconds on
    EXPECT_FLOAT_EQ(speech.ReminderTime, 23);
    Now = 10;
    UpdateSpecial();
    EXPECT_FLOAT_EQ(speech.ReminderTime, 23);
    CurHitObjects().Targets[0].TargetCount = 0;
    Now = 24;
    UpdateSpecial();  // none left: head for the final target, once
    EXPECT_TRUE(Said(0, LineFinalTargetNear));
    game().TimeLeft = 25;
    Now = 30;
    UpdateSpecial();
    EXPECT_TRUE(Said(0, LineThirtySeconds));
    EXPECT_FALSE(Said(0, LineTenSeconds));
    EXPECT_FALSE(Said(0, LineFindTheFinalTarget));  // not on level 1
}

// A balloon launcher in a room of its own.
struct Balloons : EnemyFixture {
    Balloons() {
        build({section(Crossroads, Room, 5, 5), object(ItemObject, Balloon, 5, 5)});
        // The balloon's hit object, which the pool files in its slot.
        balloon().HitSlot = kSlot;
        CurHitObjects().HitObjectUsed[kSlot] = 1;
        FrameTime = 0.6F;  // 1400 of rise a tick
    }
    static constexpr int kSlot = 7;
    static BalloonRecord& balloon() { return CurEntities().Balloons[0]; }
    static HitObject& hitObject() { return CurHitObjects().HitObjects[kSlot]; }
    static QRCVEC at() { return ModelAt(balloon().Model).model.mat.row(QRCMAT::Position); }
    static PIXCOL pen() { return ModelAt(balloon().Model).model.pen[0]; }
};

TEST_F(Balloons, ABalloonWaitsBelowTheFloorRisesWithItsColoursAndLaunchesAgain) {
    EXPECT_EQ(balloon().State, BalloonWaiting);
    EXPECT_EQ(balloon().Height, -10000);
    EXPECT_EQ(at(), (QRCVEC{25000, 25000, -10000}));
    EXPECT_EQ(balloon().NextLaunch, 0);

    CameraFitted = true;
    Now = 1;
    UpdateBalloons();
    EXPECT_EQ(balloon().State, BalloonRising);
    EXPECT_EQ(balloon().Height, -4000);
    EXPECT_EQ(hitObject().ZLow, -4000);
    EXPECT_EQ(hitObject().ZHigh, -1000);
    EXPECT_GE(balloon().NextLaunch, 7.0F);
    EXPECT_LE(balloon().NextLaunch, 10.75F);
    ASSERT_EQ(CurEntities().EchoCount, 1);
    EXPECT_EQ(CurEntities().Echo[0].type, BalloonAtom);

    UpdateBalloons();
    EXPECT_EQ(balloon().Height, -2600);
    EXPECT_EQ(at().z, -2600);
    EXPECT_EQ(hitObject().ZHigh, 400);
    EXPECT_EQ(balloon().Colour, 1);
    EXPECT_EQ(pen().red, 248);
    EXPECT_EQ(pen().green, 25);

    balloon().Height = 10000;  // the top of its rise
    UpdateBalloons();
    EXPECT_EQ(balloon().State, BalloonWaiting);
    EXPECT_EQ(balloon().Height, -10000);
    EXPECT_EQ(balloon().Colour, 0);
    Now = balloon().NextLaunch;
    UpdateBalloons();
    EXPECT_EQ(balloon().State, BalloonRising);
}

TEST_F(Balloons, ABalloonShotInTheAirFallsBackAtOnceAndKeepsItsNewColourForTheNextRise) {
    Now = 1;
    UpdateBalloons();
    UpdateBalloons();
    hitObject().TargetSlot = 1;  // hit processing marks it shot
    UpdateBalloons();
    EXPECT_EQ(hitObject().TargetSlot, 0);
    EXPECT_EQ(balloon().State, BalloonWaiting);
    EXPECT_EQ(balloon().Height, -10000);
    EXPECT_EQ(hitObject().ZLow, -10000);
    const INT32 colour = balloon().Colour;
    Now = balloon().NextLaunch;
    UpdateBalloons();
    UpdateBalloons();
    EXPECT_EQ(balloon().Colour, (colour + 1) % 32);
}

// A laser fitted at the foot of level 2's north duct, firing north: its beam walks (12, 21), (12, 22) and
// (12, 23) in the archive room and is back at the emitter before it would leave the room.
struct Lasers : EnemyFixture {
    Lasers() {
        buildLevel(2);
        CurEntities().Lasers = {};
        emitter = world().LaserSourceModels.models[0];
        beam = world().LaserLauncherModels.models[0];
        CreateLaser(12, 20, emitter, beam, North);
    }
    static LaserRecord& laser() { return CurEntities().Lasers[0]; }
    UINT8 glow() const { return ModelAt(emitter).model.pen[0].green; }
    QRCVEC beamAt() const { return ModelAt(beam).model.mat.row(QRCMAT::Position); }
    int emitter = -1, beam = -1;
};

TEST_F(Lasers, ALaserSleepsForEightSecondsThenWarmsFiresAlongItsRowAndFades) {
    EXPECT_EQ(laser().Azimuth, 0);
    EXPECT_GE(laser().Period, 2.5F);
    EXPECT_LE(laser().Period, 2.5F + 31 / 12.5F);
    Now = 5;
    UpdateLasers();
    EXPECT_FLOAT_EQ(laser().NextTime, 7);  // dormant: kept two seconds ahead

    laser().NextTime = 10;
    const struct {
        FLOAT32 now;
        UINT8 green;  // of the emitter's ramp colour
        int beamY;    // where the beam stood in this tick, 0 while it does not fire
        int nextY;
    } ticks[] = {
        {9.5F, 80, 0, 20},    {9.8F, 112, 0, 20},   {10.1F, 128, 20, 21},  {10.2F, 128, 21, 22},
        {10.3F, 128, 22, 23}, {10.4F, 128, 23, 20}, {10.45F, 128, 20, 21}, {10.8F, 64, 0, 21},
    };
    for (const auto& tick : ticks) {
        SCOPED_TRACE(tick.now);
        Now = tick.now;
        UpdateLasers();
        EXPECT_EQ(glow(), tick.green);
        if (tick.beamY) {
            EXPECT_EQ(beamAt().y, FLOAT32(tick.beamY * kCellSize));
        }
        EXPECT_EQ(laser().BeamY, tick.nextY);
    }
    EXPECT_EQ(laser().Warned, 0);
    EXPECT_EQ(ModelAt(beam).section, world().sectionAt(12, 20));

    CameraFitted = true;
    Now = 11.5F;
    UpdateLasers();
    EXPECT_EQ(glow(), 16);
    EXPECT_FLOAT_EQ(laser().NextTime, 10 + laser().Period);
    ASSERT_EQ(CurEntities().EchoCount, 1);
    const EnemyAtom& atom = CurEntities().Echo[0];
    EXPECT_EQ(atom.type, LaserTimingAtom);
    EXPECT_EQ(atom.length, 6);
    std::array<UINT8, 4> delay{atom.bytes[2], atom.bytes[3], atom.bytes[4], atom.bytes[5]};
    EXPECT_FLOAT_EQ(std::bit_cast<FLOAT32>(delay), laser().NextTime - Now);
}

TEST_F(Lasers, OnlyThePcThatDecidesMovesALasersTimeOn) {
    CameraMachine = true;  // a camera machine follows the game it watches
    Now = 12;
    laser().NextTime = 10;
    UpdateLasers();
    EXPECT_FLOAT_EQ(laser().NextTime, 10);
    game().Attract = 1;  // but it decides its own attract games
    UpdateLasers();
    EXPECT_FLOAT_EQ(laser().NextTime, 10 + laser().Period);
}

}  // namespace
}  // namespace plh
