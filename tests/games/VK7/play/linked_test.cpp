#include "games/VK7/play/bullets.h"
#include "games/VK7/play/remote.h"
#include "world.h"

namespace vk7 {
namespace {

// This pod is the slave.
class Linked : public World {
protected:
    Linked() { linkUp(Role::Slave); }

    // Row 2's bullet, as the other pod reports it.
    void report(BulletType type, HitKind what = HitKind::Floor, int victim = 0) {
        bullets[2].type = type;
        bullets[2].lastHit = what;
        bullets[2].hitPlayer = victim;
        run(1);
    }

    PLAYERREC& remote = players[2];
};

TEST_F(Linked, TheSlaveTakesTheOtherStartPointsAndColours) {
    PLAYER_place_start(0);
    EXPECT_TRUE(isAt(first.pos, {-9000, 9000, 1750}));
    EXPECT_NEAR(first.heading, -0.75f * kPi, 1e-5);
    EXPECT_EQ(bullets[0].model.pen[1].green, 255);
    EXPECT_EQ(bullets[0].model.pen[1].red, 0);
}

TEST_F(Linked, ARemotePlayerIsNeverMovedAndKeepsHisZoneOverTheVoid) {
    remote.pos = {30000, 0, 9000};
    remote.pushVelocity = {15000, 0, 0};
    run(10);
    EXPECT_TRUE(isAt(remote.part[Part::Root].position(), {30000, 0, 9000}));
    remote.pos = {60000, 0, 9000};
    run(1);
    EXPECT_EQ(playerZone[2], Zone::East);
}

TEST_F(Linked, AHitOnARemotePlayerScoresOnce) {
    remote.state = PlayerState::Hit;
    remote.lastHitBy = 1;
    run(10);
    EXPECT_EQ(playerScore[1], 25);
}

TEST_F(Linked, ARemoteBulletHitsOnlyOurOwnPlayersButKnocksOutAnyone) {
    report(BulletType::Flying);
    report(BulletType::Flying);
    EXPECT_EQ(shotsFired[2], 1);
    report(BulletType::Striking, HitKind::Player, 1);
    EXPECT_EQ(second.state, PlayerState::Hit);
    EXPECT_EQ(second.lastHitBy, 2);
    EXPECT_TRUE(isAt(second.pushVelocity, {0, 15000, 0}));

    report(BulletType::Ready);
    report(BulletType::Striking, HitKind::Player, 3);
    EXPECT_EQ(players[3].state, PlayerState::Walking);

    report(BulletType::Ready);
    report(BulletType::Striking, HitKind::KnockOut, 3);
    EXPECT_EQ(players[3].state, PlayerState::Fallen);
}

TEST_F(Linked, ARemoteBulletShowsAgainEvenIfItsReturnWasNeverReported) {
    report(BulletType::Striking);
    EXPECT_EQ(bullets[2].viewState[0], ViewState::KeptOut);
    report(BulletType::Flying);
    EXPECT_EQ(bullets[2].viewState[0], ViewState::Shown);
}

TEST_F(Linked, ARemotePlayerGetsThePowerGunOnlyOnceHisDebrisIsCleared) {
    report(BulletType::Striking);
    playerScore[2] = 2000;
    bullets[2].type = BulletType::Ready;
    EXPECT_FALSE(BULLET_award_power_gun(0, 2));
    run(1);
    EXPECT_TRUE(BULLET_award_power_gun(0, 2));
    EXPECT_EQ(bullets[2].viewState[0], ViewState::KeptOut);
}

TEST_F(Linked, OnTheSlaveOnlyARemotePowerShotMakesTheWyvornCry) {
    report(BulletType::Striking, HitKind::Wyvorn);
    EXPECT_FALSE(wyvornHitCry[0]);
    report(BulletType::Ready);
    basicGun[2] = false;
    report(BulletType::Striking, HitKind::Wyvorn);
    EXPECT_TRUE(wyvornHitCry[0]);
    EXPECT_EQ(playerScore[2], 0);
}

TEST_F(Linked, TheSlaveAsksForAnEggBackUntilItHasLostItsMaster) {
    remote.eggEvent = {.source = EggEvent::Source::Nest, .index = 5};
    EGG_pick_up(2);
    EXPECT_EQ(remote.egg, EggKind::Green);
    EXPECT_TRUE(test::sent<EggCarriedAtom>().empty());

    PLAYER_on_hit(2);
    run(1);
    EXPECT_FALSE(remote.carriesEgg());
    EXPECT_EQ(test::sent<EggPlaceAtom>().size(), 1u);
    EXPECT_EQ(eggs[0][5].state, EggState::Taken);

    partnerLost = true;
    EGG_choose_target();
    EXPECT_EQ(eggs[0][5].state, EggState::Falling);
}

TEST_F(Linked, AReportedLossOfAnEggThatWeNeverSawIsIgnored) {
    PLAYER_on_hit(2);
    run(1);
    EXPECT_TRUE(test::sent<EggPlaceAtom>().empty());
}

}  // namespace
}  // namespace vk7
