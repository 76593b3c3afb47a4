#include "games/VK7/core/angles.h"
#include "games/VK7/core/animation.h"
#include "games/VK7/core/controls.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/scene/figure.h"
#include "stage.h"

namespace vk7 {
namespace {

// A chain of parts, each 300 ahead of the one before. In frame f the root alone is turned f quarters to the left.
struct Posing : FreshGame {
    Posing() {
        MANTYPE chain;
        for (int i = 0; i < kFigureParts; ++i) chain.parts.push_back({.offset = {0, 300, 0}, .parent = i - 1});
        mantypes[FigureType::Player] = chain;

        ANIMATION turning{.frameCount = 3, .partCount = kFigureParts, .speed = 10};
        for (int frame = 0; frame < 3; ++frame) {
            for (int i = 0; i < kFigureParts; ++i)
                turning.rotations.push_back(orientation(i == 0 ? frame * kPi / 2 : 0));
        }
        animations[Anim::Walk] = turning;

        figure.anim = Anim::Walk;
        frameTime = 0.05f;
    }

    void reachFor(QRCVEC hand) {
        handRec[0] = {hand.x, hand.y, hand.z};
        ARM_pose(0);
    }

    QRCVEC positionOf(int part) const { return figure.part[part].position(); }

    test::Pc pc;
    PLAYERREC& figure = players[0];
};

TEST_F(Posing, PartsHangFromTheirParentsAndTurnWithTheHeading) {
    figure.pos = {1000, 0, 1750};
    figure.heading = kPi / 2;
    figure.animTime = 1.2f;
    EXPECT_EQ(ANIM_set_pose(figure), Pose::Posed);

    EXPECT_THAT(positionOf(1), isAt(1000, -300, 1750));
    EXPECT_THAT(positionOf(2), isAt(700, -300, 1750));
    EXPECT_FLOAT_EQ(figure.animTime, 1.7f);
    EXPECT_EQ(std::tuple(figure.lastFrame, figure.prevAnim, figure.posedPos), std::tuple(1, Anim::Walk, figure.pos));
}

TEST_F(Posing, TimeWrapsAtEitherEndAndIsPutRightIfOutside) {
    struct Case {
        float time, speed;
        Pose pose;
        float timeAfter;
        int lastFrame;
        const char* message;
    };
    for (const Case& c : {Case{2.9f, 1, Pose::Wrapped, 0, -1, ""},
                          {0.2f, -1, Pose::Wrapped, 2, -1, ""},
                          {3, 1, Pose::Posed, 0.5f, 0, "Frame Too Large!\n"},
                          {-0.5f, 1, Pose::Posed, 2.5f, 2, "Frame Too Small!\n"}}) {
        SCOPED_TRACE(c.time);
        figure.lastFrame = -1;
        figure.animTime = c.time;
        figure.animSpeed = c.speed;
        EXPECT_EQ(ANIM_set_pose(figure), c.pose);
        EXPECT_EQ(std::tuple(figure.animTime, figure.lastFrame), std::tuple(c.timeAfter, c.lastFrame));
        EXPECT_EQ(pc.takeOutput(), c.message);
    }
}

TEST_F(Posing, AnAnimationThatIsMissingOrDoesNotFitPosesNothing) {
    mantypes[FigureType::Player]->parts.resize(10);
    EXPECT_EQ(ANIM_set_pose(figure), Pose::Failed);
    figure.anim = Anim::Kneel;
    EXPECT_EQ(ANIM_set_pose(figure), Pose::Failed);
    EXPECT_EQ(pc.takeOutput(), "diff. no. parts 10 16\nanimation 1  frame 0.000000 \nNull animation number\n");
    EXPECT_EQ(figure.animTime, 0);
}

TEST_F(Posing, TheElbowHangsBelowTheLineToAHandWithinReach) {
    struct Case {
        QRCVEC goal, elbow, hand;
    };
    for (const Case& c : {Case{{0, 424.26f, 0}, {0, 212.13f, -212.13f}, {0, 424.26f, 0}},
                          {{3000, 0, 0}, {300, 0, 0}, {600, 0, 0}},
                          {{0, 0, 3000}, {0, 0, 300}, {0, 0, 600}}}) {
        reachFor(c.goal);
        EXPECT_THAT(positionOf(Part::GunForearm), IsNear(c.elbow));
        EXPECT_THAT(positionOf(Part::GunHand), IsNear(c.hand));
        EXPECT_THAT(figure.part[Part::GunUpperArm].toWorld({0, 300, 0}), IsNear(c.elbow));
        EXPECT_THAT(figure.part[Part::GunForearm].toWorld({0, 300, 0}), IsNear(c.hand));
        EXPECT_NEAR(length(figure.part[Part::GunForearm].up()), 1, 1e-4);
    }

    reachFor({});
    EXPECT_THAT(positionOf(Part::GunHand), isAt(0, 0, 600)) << "a hand on the shoulder leaves the arm as it was";
}

TEST_F(Posing, TheGunRollsTheWayThatTheHandDoes) {
    handRec[0] = {.y = 400, .rl = kPi / 2};  // its right side down
    ARM_pose(0);
    EXPECT_THAT(figure.part[Part::GunHand].up(), isAt(1, 0, 0));
}

}  // namespace
}  // namespace vk7
