#include "games/PLH/play/hits.h"

#include <gtest/gtest.h>

#include "games/PLH/world/entities.h"
#include "shot_fixture.h"

namespace plh {
namespace {

using Hits = ShotFixture;

// Whether a row of the message window begins with the line.
bool logged(const std::string& line) {
    for (int row = kFirstMessageRow; row <= kLastMessageRow; ++row)
        if (textRow(row).rfind(line, 0) == 0) return true;
    return false;
}

TEST(HitRecord, ElevenLittleEndianFieldsAndEveryValueCheckedOnTheWayIn) {
    const HitRecord record{1, 25000.0F, -2.5F, 1750.0F, -12, 2, 400, 3, 0, 1, 0};
    const std::array<UINT8, kHitRecordBytes> bytes = EncodeHitRecord(record);
    const std::array<UINT8, kHitRecordBytes> expected{1,    0,    0,    0,    0x00, 0x50, 0xC3, 0x46, 0x00, 0x00, 0x20,
                                                      0xC0, 0x00, 0xC0, 0xDA, 0x44, 0xF4, 0xFF, 0xFF, 0xFF, 2,    0,
                                                      0,    0,    0x90, 1,    0,    0,    3,    0,    0,    0,    0,
                                                      0,    0,    0,    1,    0,    0,    0,    0,    0,    0,    0};
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(DecodeHitRecord(bytes), record);
    EXPECT_EQ(DecodeHitRecord(std::span(bytes).first(43)), std::nullopt);

    const struct {
        const char* what;
        HitRecord record;
    } refused[] = {
        {"game 4", {4, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0}},
        {"type 4", {0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0}},
        {"player 4", {0, 0, 0, 0, 0, HitPlayer, 4, 0, 0, 0, 0}},
        {"target sub 6", {0, 0, 0, 0, 0, HitTarget, 9, 6, 0, 0, 0}},
        {"enemy sub 9", {0, 0, 0, 0, 0, HitEnemy, 9, 9, 0, 0, 0}},
        {"sub 11", {0, 0, 0, 0, 0, HitItem, 9, 11, 0, 0, 0}},
        {"kind 9", {0, 0, 0, 0, 0, -1, 0, 0, 9, 0, 0}},
        {"seat's source 4", {0, 0, 0, 0, 0, -1, 0, 0, 0, 4, 0}},
        {"model 1300", {0, 0, 0, 0, 0, HitItem, 1300, 4, 0, 0, 0}},
        {"section 400", {0, 0, 0, 0, 400, -1, 0, 0, 0, 0, 0}},
        {"far away", {0, 2.0e6F, 0, 0, 0, -1, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        std::array<UINT8, kHitRecordBytes> wrong = EncodeHitRecord(c.record);
        EXPECT_EQ(DecodeHitRecord(wrong), std::nullopt);
    }
    std::array<UINT8, kHitRecordBytes> notANumber = bytes;
    notANumber[7] = 0x7F, notANumber[6] = 0xC0;  // X a quiet NaN
    EXPECT_EQ(DecodeHitRecord(notANumber), std::nullopt);
}

TEST_F(Hits, EachRealShotOfATickFillsOneRecordAndTheFiftySecondIsTheLast) {
    game().NetworkGame = 1;
    const INT16 target = standing(HitTarget, kCommonTargets, {25000, 26000, 2000});
    fire(0);
    const HitState& hits = CurHits();
    ASSERT_EQ(hits.RemoteHitCount, 1);
    const HitRecord& first = hits.RemoteHits[0];
    EXPECT_EQ(first.type, HitTarget);
    EXPECT_EQ(first.id, object(target).Id);
    EXPECT_EQ(first.sub, kCommonTargets);
    EXPECT_EQ(first.kind, kSeatShot);
    EXPECT_EQ(first.source, 0);
    EXPECT_LT(first.section, 0);      // the hit look
    EXPECT_NEAR(first.y, 25550, 60);  // moved back out of the target towards the gun
    fire(0, 0, 0);                    // aiming records nothing
    EXPECT_EQ(hits.RemoteHitCount, 1);

    for (int shot = 0; shot < 60; ++shot) fire(0);
    EXPECT_EQ(hits.RemoteHitCount, kMostRemoteHits);
    EXPECT_EQ(hits.RemoteHits[kMostRemoteHits - 1].type, HitTarget);
    EXPECT_TRUE(logged("RemoteHits full: a hit of game 0 not sent"));
}

TEST_F(Hits, ASpinnersCrashFillsTheRecordItCountsAndNotTheNextOne) {
    game().NetworkGame = 1;
    InstallHitHooks();
    BodyAt(0).BodyPos = {25000, 21000, 1460};
    CreateHitObject(HitPlayer, 0, 0, 5, 4, 1, 0);
    BodyAt(0).MainModel = INT16(place({25000, 21000, 1460}, "phips"));
    const INT16 spinner = enemy(6, {25000, 21800, 400});
    INT16 struck = kNoHitObject;
    EXPECT_EQ(CrashTest(5, 4, 0, &struck), 1500);
    ASSERT_NE(struck, kNoHitObject);
    EXPECT_EQ(Shot.ShotKind, kCrashShot);
    HitHooks.crashed(struck, object(spinner).BodyIndex);
    const HitState& hits = CurHits();
    EXPECT_EQ(hits.RemoteHitCount, 1);
    EXPECT_EQ(hits.RemoteHits[0].kind, kCrashShot);
    EXPECT_EQ(hits.RemoteHits[0].type, HitPlayer);
    EXPECT_EQ(hits.RemoteHits[0].source, object(spinner).Id);
    EXPECT_EQ(hits.RemoteHits[1], HitRecord{});
}

TEST_F(Hits, TargetsScoreOnceAndTheFinalOneOnlyOnceTheSeatsOwnAreShot) {
    const INT16 own = standing(HitTarget, 0, {25000, 26000, 2000});
    const INT16 common = standing(HitTarget, kCommonTargets, {25000, 29000, 2000});
    const INT16 vault = standing(HitTarget, kFinalTarget, {25000, 31000, 2000});
    game().SeatFlags[1] = 0;  // a seat the computer plays
    Shot = {};
    const auto strike = [&](INT16 target) {
        HitObjectAt(target).ImpactZ = 2000;
        Shot.ShotKind = kSeatShot, Shot.ShotSource = 0;
        ProcessHit(target, 1);
    };
    strike(vault);
    EXPECT_EQ(game().LevelWinner, 0);  // own targets first
    EXPECT_EQ(game().Score[0], 0);
    strike(common);
    Now += 1;
    strike(common);
    EXPECT_EQ(game().Score[0], 250);
    EXPECT_EQ(CurHitObjects().Targets[kCommonTargets].TargetCount, 0);
    strike(own);
    EXPECT_EQ(game().Score[0], 350);
    strike(vault);
    EXPECT_EQ(game().Score[0], 1350);
    EXPECT_EQ(game().LevelWinner, 1);
    EXPECT_GE(game().Score[1], 150);  // level 1's share for a computer's seat, and a little luck
    EXPECT_LE(game().Score[1], 225);
    Shot.ShotSource = 1;
    ProcessHit(vault, 1);
    EXPECT_EQ(game().LevelWinner, 1);  // only the first seat wins
}

TEST_F(Hits, AKillScoresOnlyTheKillAndTheBodyBurstsApart) {
    const INT16 flyer = enemy(1, {25000, 27000, 2000});
    const int body = object(flyer).BodyIndex;
    CurEntities().Entities[3] = {};
    HitObjectAt(flyer).EntityIndex = 3;
    fire(0);
    EXPECT_EQ(game().Score[0], EnemyKillScore(1));
    EXPECT_EQ(BodyAt(body).Exploding, 1);
    EXPECT_EQ(BodyAt(body).Inactive, 1);
    EXPECT_EQ(CurHitObjects().HitObjectUsed[flyer], 0);
    EXPECT_EQ(CurEntities().Entities[3].TaskFlag, kEntityDead);
    EXPECT_FLOAT_EQ(CurEntities().Entities[3].NextFireTime, Now + 6);
    EXPECT_EQ(cell(5, 5).HitList, kNoHitObject);
}

TEST_F(Hits, ASeatStruckTwiceWithinThreeSecondsLosesPointsOnce) {
    game().SeatFlags[1] = SeatInGame;
    game().Score[1] = 150;
    BodyAt(1).BodyPos = {25000, 26000, 1460};
    CreateHitObject(HitPlayer, 0, 1, 5, 5, 1, 0);
    const INT16 struck = CurHitObjects().LastHitObject;
    HitObjectAt(struck).ImpactZ = 1500;
    Shot.ShotKind = kSeatShot, Shot.ShotSource = 0;
    ProcessHit(struck, 1);
    Now += 2.9F;
    ProcessHit(struck, 1);
    EXPECT_EQ(game().Score[1], 50);
    Now += 0.2F;
    ProcessHit(struck, 1);
    ProcessHit(struck, 1);
    EXPECT_EQ(game().Score[1], 0);  // never below nothing
}

TEST_F(Hits, ABrokenCrateLeavesAPickUpOnTheFloorOfItsLevelThatWalkingCollects) {
    const INT16 crate = standing(HitItem, BreakableSub, {25000, 26000, 0});
    const int model = object(crate).Id;
    HitObjectAt(crate).ImpactX = 25400, HitObjectAt(crate).ImpactY = 25800, HitObjectAt(crate).ImpactZ = 2300;
    Shot.ShotKind = kSeatShot, Shot.ShotSource = 0;
    ProcessHit(crate, 1);
    EXPECT_EQ(ModelAt(model).model.mat.row(QRCMAT::Position), (QRCVEC{25000, 25000, 260}));
    EXPECT_EQ(CurHits().DroppedCount, 1);
    const INT16 pickUp = cell(5, 5).HitList;
    ASSERT_NE(pickUp, kNoHitObject);
    EXPECT_EQ(object(pickUp).Sub, PickUpSub);

    int heard = -1;
    static int* sink = nullptr;
    sink = &heard;
    HitHooks.pickUpCollected = [](int seat) { *sink = seat; };
    BodyAt(0).BodyPos = {25000, 21000, 1460};
    CreateHitObject(HitPlayer, 0, 0, 5, 4, 1, 0);
    BodyAt(0).BodyPos.y = 22400;
    MoveHitObject(0, 0);  // still in its cell
    EXPECT_EQ(object(cell(5, 4).HitList).Type, HitPlayer);
    BodyAt(0).BodyPos.y = 25100;
    MoveHitObject(0, 0);
    EXPECT_EQ(cell(5, 4).HitList, kNoHitObject);
    EXPECT_EQ(game().Score[0], 25);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(object(cell(5, 5).HitList).Type, HitPlayer);
    EXPECT_EQ(object(cell(5, 5).HitList).Next, kNoHitObject);
    HitHooks = {};
}

TEST_F(Hits, ARemoteRecordFindsItsObjectByTypeAndIdAndNeverTraces) {
    GameIdx[0] = 0;  // game 0 is open in record 0
    const INT16 mech = enemy(3, {25000, 27000, 1700});
    const INT16 target = standing(HitTarget, 0, {25000, 26000, 2000});
    HitRecord record{0, 25000, 25500, 2000, -3, HitEnemy, object(mech).Id, 3, kSeatShot, 0, 0};
    RemoteHit(record);
    EXPECT_EQ(object(mech).HitPoints, 2);
    EXPECT_EQ(game().Score[0], EnemyHitScore(3));
    record.type = HitTarget, record.id = object(target).Id, record.sub = 0;
    RemoteHit(record);
    EXPECT_EQ(game().Score[0], EnemyHitScore(3) + 100);
    RemoteHit(record);  // already shot: nothing
    EXPECT_EQ(game().Score[0], EnemyHitScore(3) + 100);
    record.id = 999;
    RemoteHit(record);
    EXPECT_TRUE(logged("Remote HitObj Lost! Type[1][999]"));
    record.game = 3;  // not open here
    RemoteHit(record);
    EXPECT_EQ(CurGame, &GameRecords[0]);
}

// A replayed kill hides the enemy behind ten debris flashes, half of them in the record's section and half in its
// negation, where the shooting PC explodes the body; replayed hits on a seat stagger it back, then left, by the
// count that replays keep.
TEST_F(Hits, ARemoteKillFlashesTenTimesAndARemoteHitStaggersBackThenLeft) {
    GameIdx[0] = 0;
    const INT16 mech = enemy(3, {25000, 27000, 1700});
    HitObjectAt(mech).HitPoints = 1;
    const int body = object(mech).BodyIndex;
    const int firstFlash = CurEffects().FlashRing;
    RemoteHit({0, 25000, 25500, 2000, 7, HitEnemy, object(mech).Id, 3, kSeatShot, 0, 0});
    EXPECT_EQ(CurHitObjects().HitObjectUsed[mech], 0);
    EXPECT_FALSE(BodyAt(body).Exploding) << "hidden, not exploded";
    EXPECT_EQ(CurEffects().FlashRing, firstFlash + 11) << "the impact and ten debris flashes";
    int negated = 0;
    for (int flash = firstFlash + 1; flash <= firstFlash + 10; ++flash) negated += game().FlashStart[flash] < 0;
    EXPECT_EQ(negated, 5);

    GameIdx[0] = 0;
    HitReaction[1] = 0;
    CreateHitObject(HitPlayer, 0, 1, 5, 5, 1, 0);
    const HitRecord struck{0, 25000, 26000, 1500, 7, HitPlayer, 1, 0, kSeatShot, 0, 0};
    RemoteHit(struck);
    EXPECT_EQ(BodyAt(1).Action, HitBack);
    EXPECT_EQ(HitReaction[1], 1);
    Now += 3.5F;  // past the seat's immunity, and the stagger over
    BodyAt(1).Action = Stand;
    RemoteHit(struck);
    EXPECT_EQ(BodyAt(1).Action, HitLeft);
    EXPECT_EQ(HitReaction[1], 0);
}

TEST_F(Hits, TheFifteenthTargetOfAnOwnerAndThe209thObjectEndTheProgram) {
    EXPECT_EQ(fatalOf([&] { CreateHitObject(HitEnemy, 0, 1, 5, 5, 1, 0); }), "CreateHitObject: Type {2} Sub {0}");
    for (int k = 0; k < kTargetSlots; ++k) standing(HitTarget, 2, {25000, 26000, 2000});
    EXPECT_EQ(fatalOf([&] { standing(HitTarget, 2, {25000, 26000, 2000}); }), "TARGETS_WID needs increasing\n");
    while (CurHitObjects().HitObjectUsed[kHitObjects - 1] == 0) standing(HitItem, PickUpSub, {25000, 26000, 0});
    EXPECT_EQ(fatalOf([&] { standing(HitItem, PickUpSub, {25000, 26000, 0}); }), "More HitObjects needed!\n");
}

}  // namespace
}  // namespace plh
