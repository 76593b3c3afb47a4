#include "games/VK7/scene/view.h"

#include "games/VK7/core/angles.h"
#include "games/VK7/core/edition.h"
#include "games/VK7/core/look_points.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/scene/overlays.h"
#include "stage.h"

namespace vk7 {
namespace {

struct Views : FreshGame {
    Views() {
        for (int row = 0; row < kRows; ++row) stand(players[row], {1000.0f * row, 0, 1750});
    }

    static void stand(PLAYERREC& figure, QRCVEC position, float heading = 0) {
        figure.pos = position;
        figure.heading = heading;
        for (PARTOBJ& part : figure.part) part.setRotation(orientation(heading));
        figure.part[Part::Root].setPosition(position);
        figure.part[Part::Head].setPosition(position + kUp * 1250);
    }

    static void run(float seconds, int row = 0) {
        for (int pass = 0; pass < std::lround(seconds / frameTime); ++pass) VIEW_update(row);
    }

    test::Pc pc;
    VIEWREC& view = views[0];
};

TEST_F(Views, EachModeBringsTheEyeToItsPlace) {
    struct Case {
        ViewMode mode;
        float seconds;
        QRCVEC eye, target;
        ViewMode then = mode;
    };
    using enum ViewMode;
    for (const Case& c : {
             Case{Head, 0.01f, {0, 300, 3200}, {0, 1300, 3200}},
             {FacingHead, 0.01f, {0, -5000, 3100}, {0, 0, 3000}},
             {FlyToHead, 0.5f, {0, 0, 10000}, {0, 0, 3200}},
             {FlyToHead, 1, {0, 300, 3200}, {0, 1300, 3200}, Head},
             {WatchFromSpot, 1, {0, 0, 2750}, {0, 0, 3000}},
             {Chase, 1, {0, -1000, 5750}, {0, 0, 3000}},
             {GuideFromCentre, 1, {0, 0, 3000}, {1000, 0, 2750}},
             {GuideCloseUp, 1, {1000, 1200, 3400}, {1000, 0, 3000}},
             {GuideToHead, 1, {0, 0, 15000}, {1000, 0, 3200}},
             {DifficultyOrbit, 1, {12000, 0, 6000}, {}},
             {Spiral, 5, {4000, 0, 10000}, {0, 0, 3200}},
             {DemoSpiralClose, 5, {0, 3000, 3200}, {0, 0, 3200}, DemoSpiral},
             {Intro, 5, {12250, 0, 3200}, {0, 0, 2500}},
             {OrbitOut, 2, {0, -70000, 65000}, {0, 0, 1750}},
         }) {
        SCOPED_TRACE(games::numberOf(c.mode));
        view = {};
        VIEW_set_mode(c.mode, 0);
        run(c.seconds);
        EXPECT_THAT(view.eye(), IsNear(c.eye));
        EXPECT_THAT(view.target, IsNear(c.target));
        EXPECT_THAT(view.forward(), IsNear(normalised(c.target - c.eye)));
        EXPECT_THAT(length(view.view.mat.row(QRCMAT::Right)), testing::FloatNear(1, 1e-4));
        EXPECT_EQ(view.mode, c.then);
        EXPECT_EQ(ownFigureHidden[0], c.then == Head);
    }
}

TEST_F(Views, AModeThatIsNotOnOfferBecomesTheHeadView) {
    for (const int number : {9, 24, 30}) {
        VIEW_set_mode(ViewMode::Fixed, 0);
        VIEW_set_mode(ViewMode(number), 0);
        EXPECT_EQ(pc.takeOutput(), "View mode " + std::to_string(number) + " not available\n");
        EXPECT_EQ(view.mode, ViewMode::Head);
    }
    view.mode = ViewMode::DemoSpiralClose;
    VIEW_update(0);
    EXPECT_EQ(view.mode, ViewMode::Head);
}

TEST_F(Views, ADiveEndsInTheHeadHoweverSlowThePasses) {
    frameTime = 0.3f;
    VIEW_set_mode(ViewMode::FlyToHead, 0);
    run(1.5f);
    EXPECT_EQ(view.mode, ViewMode::Head);
}

TEST_F(Views, SwingsGoTheShortWayAndStop) {
    struct Case {
        ViewMode mode;
        float from, soon, finally;
    };
    using enum ViewMode;
    for (const Case& c : {Case{SwingToBeginner, 3, 2.686f, 0},
                          {SwingToBeginner, 3.2f, 3.514f, kTwoPi},
                          {SwingToAdvanced, 6, 5.686f, kPi},
                          {SwingToAdvanced, kTwoPi, 0.314f, kPi},
                          {SwingToThird, 1.1f, 1.414f, 4.189f},
                          {SwingToThird, 0.1f, 6.069f, 4.189f}}) {
        SCOPED_TRACE(c.from);
        view.angle = c.from;
        VIEW_set_mode(c.mode, 0);
        run(0.1f);
        EXPECT_NEAR(view.angle, c.soon, 0.001);
        run(2);
        EXPECT_NEAR(view.angle, c.finally, 0.001);
    }
}

TEST_F(Views, EveryCharacterIsPresentedFromTheFrontBesideItsName) {
    for (const float heading : {-kPi / 2, kPi / 2, -kPi, 0.0f}) {
        SCOPED_TRACE(heading);
        SelectionFigure& chosen = selectionFigures[1][Character::Vega];
        const QRCVEC spot = facing(heading + kPi / 2) * 2000;
        stand(chosen.figure, spot + kUp * 1750, heading);
        CHARNAME_init(1, Character::Vega);
        chosen.nameSign.setPosition(spot + kUp * 3600);
        followedPlayer[2] = &chosen;

        VIEW_set_mode(ViewMode::CharacterPresent, 2);
        run(0.95f, 2);
        EXPECT_EQ(views[2].mode, ViewMode::CharacterPresent);
        run(2.1f, 2);
        EXPECT_EQ(views[2].mode, ViewMode::Hold);
        EXPECT_THAT(views[2].eye(), IsNear(facing(heading) * 6000 + kUp * 2000));
        EXPECT_THAT(chosen.nameSign.position(), IsNear(kUp * 3600 - spot));
        EXPECT_EQ(chosen.figure.animSpeed, 0);
    }
}

TEST_F(Views, TheHighOrbitsTakeTurns) {
    VIEW_set_mode(ViewMode::OrbitOut, 1);
    EXPECT_EQ(std::tuple(views[1].range, views[1].height), std::tuple(30000.0f, 25000.0f));
    run(13.1f, 1);
    EXPECT_EQ(views[1].mode, ViewMode::OrbitIn);
    run(16, 1);
    EXPECT_EQ(views[1].mode, ViewMode::OrbitOut);
    EXPECT_LT(views[1].height, 14000);
}

TEST_F(Views, TheOrderIsRebuiltOnceWhenTheEyeChangesZoneOrLevel) {
    platformCount[0] = 2;
    zoneBoxes[0][0][0] = {{1000, 1000, 0}, {0, 0, 0}};
    zoneBoxes[0][1][0] = {{1000, 1000, 0}, {5000, 0, 0}};
    VIEW_set_mode(ViewMode::Hold, 0);
    const auto flagsAfterMovingTo = [&](QRCVEC eye) {
        viewDirty[0] = playerDirty[0] = bulletDirty[0] = false;
        view.setEye(eye);
        VIEW_update(0);
        return viewDirty[0] + playerDirty[0] + bulletDirty[0];
    };

    EXPECT_EQ(flagsAfterMovingTo({5000, 0, 100}), 3);
    EXPECT_EQ(flagsAfterMovingTo({9000, 0, 100}), 0);
    EXPECT_EQ(viewZone[0], 1);
    EXPECT_EQ(flagsAfterMovingTo({5000, 0, 3001}), 1);
    EXPECT_EQ(flagsAfterMovingTo({5000, 0, 4000}), 0);
}

TEST_F(Views, DemoPathsKeepThePlayerInSight) {
    lookPoints = {{}, {.target = {0, 0, 4000}, .eye = {0, -8000, 4000}}};
    VIEW2_init(1, DemoPath::CircleLookPoint, 3, 2);
    EXPECT_THAT(views[1].eye(), isAt(0, -8000, 4000));
    run(6.25f, 1);
    EXPECT_THAT(views[1].eye(), isAt(8000, 0, 4000));
    EXPECT_THAT(views[1].forward(), IsNear(normalised({-6000, 0, -2000})));

    VIEW2_init(1, DemoPath::CirclePlayer, 0, 2);
    EXPECT_THAT(views[1].eye(), isAt(2000, -2000, 2250));
    run(10, 1);
    EXPECT_THAT(views[1].eye(), isAt(0, 0, 2750));

    VIEW2_init(1, DemoPath::FromLookPoint, 1, 2);
    run(0.01f, 1);
    EXPECT_THAT(views[1].forward(), IsNear(normalised({2000, 8000, -2250})));
}

TEST_F(Views, TheSpectatorDirectsItsOwnCameras) {
    hooks.startDemoView = [](int row, int, int, int) { views[row].mode = ViewMode::Camera; };
    hooks.updateCamera = [](int row) { views[row].setEye({1, 2, 3}); };
    VIEW2_init(0, DemoPath::CirclePlayer, 0, 0);
    VIEW_update(0);
    EXPECT_THAT(view.eye(), isAt(1, 2, 3));
}

}  // namespace
}  // namespace vk7
