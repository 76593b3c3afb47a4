#include "games/PLH/play/game_tick.h"

#include <gtest/gtest.h>

#include "games/PLH/core/settings.h"
#include "games/PLH/world/hud_bitmaps.h"
#include "games/PLH/world/level_builder.h"
#include "games/PLH/world/resources.h"
#include "games/PLH/world/views.h"
#include "shot_fixture.h"

namespace plh {
namespace {

// The corridor as a level that is ready and playing, on level 1 unless a test says otherwise.
struct GameTick : ShotFixture {
    GameTick() {
        game().LevelInitStep = kLevelReady;
        game().Playing = 1;
        game().Attract = 0;
        game().LevelStartTime = Now - 10;
        BodyAt(0).BodyPos = {25000, 21000, 1460};
        CreateHitObject(HitPlayer, 0, 0, 5, 4, 1, 0);
        for (Body& body : BodiesOf(game())) body.Inactive = 1;  // no figures are loaded to pose them by
    }
    static void tickAt(FLOAT32 time) {
        Now = time;
        UpdateGame();
    }
};

TEST_F(GameTick, ALevelEndsThroughItsStatesAndTheLastLevelsTakeLonger) {
    const struct {
        int level;
        FLOAT32 positions, winner, done;
    } cases[] = {{1, 4, 8, 12}, {7, 8, 14, 17}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        game().Level = UINT8(c.level);
        game().EndLevelState = 0, game().GameOver = NotOver, game().GameFinished = 0;
        game().LevelStartTime = Now - 10;
        game().LevelWinner = 1;
        const FLOAT32 end = Now + 0.01F;
        tickAt(end);
        EXPECT_EQ(game().EndLevelState, 1);
        EXPECT_EQ(game().EndLevelTime, end);
        const struct {
            FLOAT32 after;
            INT16 state;
        } steps[] = {{1.9F, 1},
                     {2.1F, 2},
                     {c.positions - 0.1F, 2},
                     {c.positions + 0.1F, 3},
                     {c.winner - 0.1F, 3},
                     {c.winner + 0.1F, 4},
                     {c.done - 0.1F, 4}};
        for (const auto& step : steps) {
            tickAt(end + step.after);
            EXPECT_EQ(game().EndLevelState, step.state) << step.after << " s after the end";
        }
        tickAt(end + c.done + 0.1F);
        if (c.level == kLastLevel) {
            EXPECT_EQ(game().GameOver, LastLevelDone);
            EXPECT_EQ(game().EndLevelState, -1);
            EXPECT_EQ(game().LevelWinner, 0);
            EXPECT_NEAR(game().TimeLeft, -13, 0.01);
            EXPECT_EQ(game().GameFinished, 0);  // the finale ends the game
        } else {
            EXPECT_EQ(game().EndLevelState, 5);
            EXPECT_EQ(game().GameFinished, 1);
        }
        Now += 20;
    }
}

TEST_F(GameTick, TheSlaveOfANetworkGameLeavesTheLevelsEndToTheMaster) {
    game().NetworkGame = 1;
    game().GameIsSlave = 1;
    game().LevelWinner = 1;
    for (const FLOAT32 after : {0.0F, 2.1F, 4.1F, 8.1F, 12.1F}) tickAt(100 + after);
    EXPECT_EQ(game().EndLevelState, 5);
    EXPECT_EQ(game().GameFinished, 0);
}

TEST_F(GameTick, ACompletionTooSoonAfterTheStartIsRefused) {
    game().LevelStartTime = Now - 3.9F;
    game().LevelWinner = 2;
    UpdateGame();
    EXPECT_EQ(game().LevelWinner, 0);
    EXPECT_EQ(game().EndLevelState, 0);
    EXPECT_EQ(textRow(kFirstMessageRow), "Suspicious EndLevel !! Game 0");
}

TEST_F(GameTick, WhenTheTimeRunsOutEverySeatFreezesAndTheScoresAreBanked) {
    game().Score = {300, 0, 0, 0};
    game().CarriedTime = 0;
    game().LevelStartTime = Now - FLOAT32(TimeLimitSeconds) - 0.5F;
    UpdateGame();
    EXPECT_EQ(game().GameOver, NotOver) << "the clock shows 0 for its last second";
    EXPECT_EQ(game().SeatFrozen[0], 0);
    game().LevelStartTime = Now - FLOAT32(TimeLimitSeconds) - 1.0F;
    UpdateGame();
    EXPECT_EQ(game().GameOver, TimeRanOut);
    EXPECT_EQ(game().SeatFrozen, (std::array<UINT8, kSeats>{1, 1, 1, 1}));
    EXPECT_EQ(game().BankedScore[0], 300);
    EXPECT_EQ(game().EndLevelTime, Now);
}

TEST_F(GameTick, AHitSeatRisesAndSinksBackOverTwoSecondsAndRecoversAfterFour) {
    const FLOAT32 hit = Now;
    game().HitTime[0] = hit;
    const struct {
        FLOAT32 after, height;
        bool recovered;
    } cases[] = {{0.5F, 16460, false}, {1.5F, 6460, false}, {3.0F, 1460, false}, {4.1F, 1460, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        tickAt(hit + c.after);
        EXPECT_NEAR(BodyAt(0).BodyPos.z, c.height, 1);
        EXPECT_EQ(game().HitTime[0] == 0, c.recovered);
    }
}

TEST_F(GameTick, AHeldTriggerFiresEveryFifthOfASecondAndAHitSeatHoldsItsFire) {
    game().GameMachineBase = 2;  // the PC's own buttons go to consoles 2 and 3; console 0's stay as set here
    game().Buttons[0] = 1;
    BodyAt(0).GunModel = INT16(gun);
    const TracerRing& tracers = TracersOf(game());
    const FLOAT32 start = 128;  // and steps of an eighth of a second, which floats hold exactly
    for (int tick = 0; tick <= 8; ++tick) tickAt(start + FLOAT32(tick) * 0.125F);
    EXPECT_EQ(tracers.Next, 5);  // at 0, 0.25, 0.5, 0.75 and 1 s
    EXPECT_EQ(game().LastShotTime[0], start + 1);

    game().HitTime[0] = start + 1.1F;
    for (int tick = 9; tick <= 16; ++tick) tickAt(start + FLOAT32(tick) * 0.125F);
    EXPECT_EQ(tracers.Next, 5);
    game().HitTime[0] = 0;
    game().SeatNoFire[0] = 1;
    tickAt(start + 3);
    EXPECT_EQ(tracers.Next, 5);
}

TEST_F(GameTick, FlashesPlayTheirElevenPicturesTracersTheirThreeAndTargetsPulse) {
    const FLOAT32 start = Now;
    game().FlashStart[0] = start;          // the plain look, 20 pictures a second
    game().FlashStart[1] = -start - 0.1F;  // the hit look, 25 a second, a tenth of a second later
    TracersOf(game()).Age[0] = 0;
    const int target = place({25000, 26000, 1500});
    world().TargetList.add(target);
    CreateHitObject(HitTarget, 0, target, 5, 5, 1, 0);
    const PIXBITMAP* plain = &Hud.explosions[0];
    const PIXBITMAP* hitLook = &Hud.largeExplosions[0];
    const auto flash = [](int k) { return ModelAt(LevelEffects().flashes + k).model.data; };
    const auto pen = [&] { return ModelAt(target).model.pen[0]; };

    tickAt(start + 0.02F);  // the pulse's white flash: the first twentieth of each half second
    EXPECT_EQ(flash(0), plain);
    EXPECT_EQ(ModelAt(LevelEffects().tracers).model.id, ModelIdentifier("flash1"));
    EXPECT_EQ(pen().red, 255);
    EXPECT_EQ(pen().blue, 255);
    tickAt(start + 0.26F);
    EXPECT_EQ(flash(0), plain + 5);
    EXPECT_EQ(flash(1), hitLook + 4);
    EXPECT_EQ(ModelAt(LevelEffects().tracers).model.id, ModelIdentifier("flash2"));
    EXPECT_EQ(pen().red, 132);  // just past the middle of the pulse, its dimmest: red at 0.52
    EXPECT_EQ(pen().blue, 0);
    tickAt(start + 0.3F);
    tickAt(start + 0.32F);
    EXPECT_EQ(TracersOf(game()).Age[0], kTracerIdle);
    tickAt(start + 0.549F);
    EXPECT_EQ(flash(0), plain + 10);
    EXPECT_EQ(game().FlashStart[1], 0);  // its eleven pictures took 0.44 s
    tickAt(start + 0.56F);
    EXPECT_EQ(game().FlashStart[0], 0);
}

TEST_F(GameTick, FreshVisibilityShowsWhatEachPlayingSeatSeesAndTheDemosFollowedSeatToo) {
    const INT16 near = standing(HitTarget, 0, {25000, 20000, 1500});  // cell (5, 4), seen
    const INT16 far = standing(HitTarget, 0, {25000, 30000, 1500});   // cell (5, 6), not seen
    const auto wanted = [](INT16 object) { return ModelAt(HitObjectAt(object).Id).slot[0] != kNotWanted; };
    for (const bool attract : {false, true}) {
        SCOPED_TRACE(attract ? "attract" : "playing");
        game().Attract = attract ? 1 : 0;
        game().SeatFlags[0] = attract ? 0U : UINT32(SeatInGame);  // the demo's seats are the computer's
        world().cell(5, 4).Visible[0] = 1;
        world().cell(5, 6).Visible[0] = 0;
        ShowModel(HitObjectAt(far).Id, 0);
        game().VisibilityDirty = 1;
        UpdateGame();
        EXPECT_EQ(game().VisibilityDirty, 0);
        EXPECT_TRUE(wanted(near));
        EXPECT_FALSE(wanted(far));
    }
}

}  // namespace
}  // namespace plh
