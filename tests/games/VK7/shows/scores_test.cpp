#include "boards/tracker/insidetrak.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/play/player.h"
#include "games/VK7/scene/graphics.h"
#include "games/VK7/shows/postgame.h"
#include "games/VK7/shows/score_display.h"
#include "pod.h"
#include "trk.h"

namespace vk7 {
namespace {

using Scores = Pod;

TEST_F(Scores, ThePowerGunComesOnceTheBulletIsBack) {
    PLAYER_init_figure(0);
    SCORE_init_display(0);
    playerScore[0] = 2000;
    advancedGame[0] = true;
    SCORE_update(0);
    EXPECT_TRUE(basicGun[0]);
    EXPECT_EQ(scoreBoard(0, Character::Sting).bitmap.srcdy, 54) << "a stack of two eggs";

    advancedGame[0] = false;
    bullets[0].type = BulletType::Flying;
    SCORE_update(0);
    EXPECT_TRUE(basicGun[0]);

    bullets[0].type = BulletType::Ready;
    SCORE_update(0);
    EXPECT_FALSE(basicGun[0]);
    EXPECT_EQ(players[0].part[Part::GunHand].model.id, objectModels[Model::PowerGun]);
}

TEST_F(Scores, AnEntryNeedsAShotAndMoreThanTheLastRow) {
    for (const auto& [score, shots, earned] : {std::tuple{500, 1, false}, {9000, 0, false}, {501, 1, true}}) {
        playerScore[0] = score;
        shotsFired[0] = shots;
        EXPECT_EQ(POSTGAME_setup(0, 0), earned) << score;
    }
}

TEST_F(Scores, TheSecondSeatOfASharedGamePointsOutItsInitials) {
    boards::InsideTrak first{pc, 0x260}, second{pc, 0x264};
    ASSERT_EQ(TRK_Open(TRK_VERSION), 0);
    trackerCards = 2;
    game_mode[0] = game_mode[1] = GameMode::PostGame;
    playerScore[1] = 9700;
    shotsFired[1] = 1;
    second.setPose(0, {.z = 1400, .azimuth = 1, .elevation = 0.4});
    ASSERT_TRUE(POSTGAME_setup(1, 1));

    struct Aim {
        double left, up;
    };
    const Aim a{0.6, 0.7}, n{0.349, 0}, v{-0.1, -0.5}, z{0.4, -0.7}, rubOut{-0.4, -0.7}, end{-0.6, -0.7};
    for (const Aim& aim : {rubOut, n, a, rubOut, v, z, a, end}) {
        second.setPose(1, {.y = 300, .z = 1000, .azimuth = 1 + aim.left, .elevation = aim.up});
        for (const UINT32 buttons : {0, 0, 0, 1}) {
            run(0.02f);
            joy[1].buttons = buttons;
            ASSERT_TRUE(POSTGAME_process(1));
        }
    }
    EXPECT_GT(litPixels(1), 5000);
    EXPECT_NEAR(secondsUntil([over = false]() mutable { return over = over || !POSTGAME_process(1); }), 1, 0.05);
    EXPECT_EQ(hiScoreTables[0][1], (HiScore{{13, 21, 25}, 9700}));
    EXPECT_EQ(litPixels(1), 0);
}

}  // namespace
}  // namespace vk7
