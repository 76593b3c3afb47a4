#include <set>

#include "games/VK7/play/wyvorn.h"
#include "world.h"

namespace vk7 {
namespace {

// Row 1 is the computer's.
class Computer : public World {
protected:
    Computer() {
        second.human = false;
        PLAYER_place_start(1);
        addObject(Zone::Centre, ObjectKind::Delivery, {0, 0, 1000}, {1000, 1000, 1000});
    }
};

TEST_F(Computer, WaitsForTheStart) {
    playStarted[0] = false;
    run(100);
    EXPECT_TRUE(isAt(second.pos, {-9000, -9000, 1750}));
    EXPECT_EQ(second.anim, Anim::Walk);
}

TEST_F(Computer, FetchesAnEggAndDeliversIt) {
    put(0, {40000, -10000, 3000});
    zoneVectors[Zone::Centre][Zone::West] = {-16000, 0, 0};
    put(1, {-5000, 0, 0});
    ccpNestZone[1] = Zone::West;
    ASSERT_GT(passesUntil([&] { return second.carriesEgg(); }, 2000), 0);
    EXPECT_EQ(eggs[0][10].state, EggState::Taken);
    ASSERT_GT(passesUntil([&] { return !second.carriesEgg(); }, 3000), 0);
    EXPECT_GT(playerScore[1], 1000);
    EXPECT_EQ(pc.takeOutput(), "");
}

TEST_F(Computer, ShootsAnOpponentWhoStandsInItsWay) {
    put(0, {-4000, -4000, 0});
    EXPECT_GT(passesUntil([&] { return second.CCPstate == CcpState::Hunt; }, 10), 0);
    bullets[1].reload = 5;
    EXPECT_GT(passesUntil([] { return shotsFired[1] > 0; }, 300), 0);
}

TEST_F(Computer, GoesThroughEachStanceAndWalksOn) {
    const struct {
        CcpState stance;
        Anim anim;
        int shots;
    } cases[] = {
        {CcpState::Kneel, Anim::Kneel, 1}, {CcpState::Fire, Anim::Fire, 1}, {CcpState::Gesture, Anim::Taunt, 0}};
    for (const auto& each : cases) {
        put(0, {-9000, 8000, 0});
        PLAYER_place_start(1);
        shotsFired[1] = 0;
        second.animTime = 20;
        second.ccpSavedState = CcpState::GoToNest;
        second.CCPstate = each.stance;
        EXPECT_GT(passesUntil([&] { return second.anim == each.anim; }), 1);
        EXPECT_GT(passesUntil([&] { return second.CCPstate == CcpState::GoToNest; }), 150);
        EXPECT_EQ(second.anim, Anim::Walk);
        EXPECT_EQ(shotsFired[1], each.shots);
        EXPECT_NEAR(second.heading, 0, 0.1) << "it has turned to its opponent";
        passesUntil([] { return bullets[1].prevType == BulletType::Ready; });
    }
    EXPECT_EQ(pc.takeOutput(), "");
}

TEST_F(Computer, WhenHitItTurnsOnItsAttackerUnlessNearlyHomeWithAnEgg) {
    put(0, {40000, -10000, 3000});
    second.accel = 0;  // once lamed, it never gets near him
    for (const auto& [x, expected] : {std::pair{-5000.0f, CcpState::GoHome}, {-9000.0f, CcpState::Hunt}}) {
        put(1, {x, 0, 0});
        second.egg = EggKind::Blue;
        second.CCPstate = CcpState::GoHome;
        second.dist[0] = 20000;
        second.state = PlayerState::Hit;
        passesUntil([&] { return second.prevState == PlayerState::Hit && second.state == PlayerState::Walking; });
        run(1);
        EXPECT_EQ(second.CCPstate, expected);
    }
    EXPECT_NEAR(passesUntil([&] { return second.CCPstate == CcpState::GoHome; }, 2000), 1500, 5);
}

TEST_F(World, TheWyvornFliesItsCircuitBeatingAndGliding) {
    const QRCVEC circuit[] = {{-35500, 0, 18000},    {0, 0, 17000},           {35500, 0, 18000},
                              {25103, 25103, 26000}, {0, 35500, 18000},       {0, 0, 17000},
                              {0, -35500, 18000},    {-25103, -25103, 22000}, {-35500, 0, 18000}};
    std::set<Anim> wings;
    for (const QRCVEC waypoint : circuit) {
        for (int pass = 0; pass < 2000 && !isAt(wyvorns[0].pos, waypoint, 2600); ++pass) {
            WYVORN_update(0);
            wings.insert(wyvorns[0].anim);
        }
        ASSERT_TRUE(isAt(wyvorns[0].pos, waypoint, 2600));
    }
    EXPECT_EQ(wings, (std::set{Anim::WyvornGlide, Anim::WyvornFly}));
    EXPECT_EQ(wyvornZone[0], Zone::West);
}

}  // namespace
}  // namespace vk7
