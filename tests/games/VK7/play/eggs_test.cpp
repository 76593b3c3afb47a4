#include "games/VK7/play/nests.h"
#include "world.h"

namespace vk7 {
namespace {

class Eggs : public World {
protected:
    // Row 0 stands against something, and stoops if there is an egg for him.
    void reach(QRCVEC ground, float heading = 0) {
        put(0, ground, heading);
        run(1);
        passesUntil([&] { return first.state == PlayerState::Walking; });
    }

    void raidWestNest() { reach({-29400, 0, 3000}, kPi / 2); }

    void hitCarrierFrom(float distance) {
        first.state = PlayerState::Hit;
        first.lastHitBy = 1;
        first.dist[1] = distance;
        run(1);
    }

    Egg& westYellow = eggs[0][11];
};

TEST_F(Eggs, ANestGivesAnEggOfHisColourOnlyToOneWhoFacesIt) {
    reach({-29400, 0, 3000}, 0);
    EXPECT_FALSE(first.carriesEgg());

    raidWestNest();
    EXPECT_EQ(first.egg, EggKind::Yellow);
    EXPECT_EQ(westYellow.state, EggState::Taken);
    EXPECT_EQ(playerScore[0], 100);
    EXPECT_EQ(test::sent<EggCarriedAtom>().at(0).event.index, 11);

    const PIXMODEL& lamp = arenaObjects[0][Zone::Centre][type50Slots[2]].model;
    EXPECT_EQ(lamp.pen[3].red, 50);
    EXPECT_EQ(lamp.pen[0].red, 255);
}

TEST_F(Eggs, APlayerKnockedOutAgainstHisNestStillComesBack) {
    put(0, {-29400, 0, 3000}, kPi / 2);
    first.state = PlayerState::Fallen;
    first.pushVelocity = {-15000, 0, 0};
    run(1);
    ASSERT_EQ(first.state, PlayerState::Fallen);
    passesUntil([&] { return first.state == PlayerState::Walking; });
    EXPECT_LT(length(first.pos), 50000);
}

TEST_F(Eggs, ADeliveryScoresAndAnEggFallsBackToTheNest) {
    raidWestNest();
    addObject(Zone::Centre, ObjectKind::Delivery, {0, 0, 1000}, {2000, 2000, 1000});
    reach({2400, 0, 0});
    EXPECT_EQ(playerScore[0], 1000);
    EXPECT_FALSE(first.carriesEgg());
    EXPECT_EQ(test::sent<EggDeliveredAtom>().size(), 1u);
    EXPECT_EQ(test::sent<EggTargetAtom>().at(0).egg, 11);

    EXPECT_NEAR(passesUntil([&] { return westYellow.state == EggState::AtRest; }), 759, 2);
    EXPECT_TRUE(isAt(westYellow.position(), {-30700, 200, 4953}, 0));
    EXPECT_TRUE(NEST_has_egg(0, 2, westYellow.kind));
}

TEST_F(Eggs, AColourThatHasRunOutIsTheOneToComeBack) {
    for (const int index : {1, 5, 9, 13}) {
        first.eggEvent = {.source = EggEvent::Source::Nest, .index = index};
        EGG_pick_up(0);
    }
    EGG_choose_target();
    EXPECT_EQ(test::sent<EggTargetAtom>().at(0).kind, EggKind::Green);
}

TEST_F(Eggs, AHitFromAfarSlowsACarrierAndOneFromNearByCostsHimTheEgg) {
    raidWestNest();
    put(0, {-25000, 8000, 3000});
    hitCarrierFrom(10750);
    EXPECT_TRUE(first.carriesEgg());
    EXPECT_EQ(first.speedLimit, 500);
    EXPECT_EQ(playerScore[1], 25);

    run(100);
    hitCarrierFrom(10749);
    EXPECT_FALSE(first.carriesEgg());
    EXPECT_EQ(playerScore[1], 125);
    EXPECT_EQ(test::sent<HitAtom>().size(), 1u);
    EXPECT_EQ(westYellow.state, EggState::Falling);
    run(100);
    EXPECT_TRUE(isAt(thrownEggs[0][0].position(), {-25000, 8000, 3000}));

    first.egg = EggKind::Yellow;
    hitCarrierFrom(0);
    run(10);
    EXPECT_GT(thrownEggs[0][0].position().z, 4750) << "a second egg is tossed up like the first";
}

TEST_F(Eggs, TheGoldenEggBouncesWhereItIsLostAndIsWorthThree) {
    reach({11000, 40850, 3000});
    EXPECT_FALSE(first.carriesEgg());
    reach({11000, 40851, 3000});
    ASSERT_EQ(first.egg, EggKind::Golden);

    put(0, {5000, 5000, 0});
    hitCarrierFrom(0);
    put(0, {5000, -5000, 0});
    EXPECT_NEAR(passesUntil([] { return goldenEgg[0].state == EggState::AtRest; }), 194, 5);
    EXPECT_TRUE(isAt(goldenEgg[0].position(), {5000, 5000, 0}));

    reach({5000, 5000, 0});
    playerScore[0] = 0;
    first.state = PlayerState::Delivering;
    run(1);
    EXPECT_EQ(playerScore[0], 2900);
}

TEST_F(Eggs, AnEggLyingAboutCanBeTakenOnce) {
    const int slot = addObject(Zone::East, ObjectKind::YellowEgg, {25000, -8000, 3200}, {200, 200, 200});
    reach({25000, -8000, 3000});
    EXPECT_EQ(first.egg, EggKind::Yellow);
    EXPECT_FALSE(arenaObjects[0][Zone::East][slot].active);
    EXPECT_FALSE(NEST_has_egg(0, 0, EggKind::Yellow));
}

TEST_F(Eggs, AShotOpensACageForTenSecondsAndItsEggCanBeTakenOnce) {
    const QRCVEC besideTarget{-35100, -8000, 3000};
    const NestTarget& target = nestTargets[0][2];
    reach(besideTarget);
    EXPECT_FALSE(first.carriesEgg());

    put(0, {-30000, -8000, 3000}, kPi / 2);
    bullets[0].type = BulletType::Flying;
    ASSERT_GT(passesUntil([&] { return target.state == LiftState::Rising; }), 0);
    EXPECT_EQ(test::sent<NestObjectAtom>().at(0).side, 2);
    EXPECT_NEAR(passesUntil([&] { return target.state == LiftState::Up; }), 110, 1);

    reach(besideTarget);
    EXPECT_EQ(first.egg, EggKind::Yellow);
    first.egg = EggKind::None;
    reach(besideTarget);
    EXPECT_FALSE(first.carriesEgg());
    EXPECT_NEAR(passesUntil([&] { return target.state == LiftState::Down; }, 2000), 1045, 5);
}

TEST_F(Eggs, ABeginnerGameHasOneTargetAndTheLampsAnAdvancedOneFourAndNone) {
    const auto eastTarget = [] { return arenaObjects[0][Zone::East][type57SlotByZone[Zone::East]]; };
    const auto lamp = [] { return arenaObjects[0][Zone::Centre][type50Slots[0]].viewState[0]; };
    EXPECT_FALSE(eastTarget().active);
    EXPECT_EQ(eastTarget().viewState[0], ViewState::KeptOut);
    EXPECT_EQ(lamp(), ViewState::Shown);

    advancedGame[0] = true;
    startGame();
    EXPECT_TRUE(eastTarget().active);
    EXPECT_EQ(eastTarget().viewState[0], ViewState::Shown);
    EXPECT_EQ(lamp(), ViewState::KeptOut);
}

}  // namespace
}  // namespace vk7
