#include "games/VK7/shows/input.h"

#include "boards/tracker/insidetrak.h"
#include "pod.h"
#include "trk.h"

namespace vk7 {
namespace {

using Input = Pod;

TEST_F(Input, TrackersAreTurnedIntoTheArena) {
    boards::InsideTrak first{pc, 0x260}, second{pc, 0x264};
    ASSERT_EQ(TRK_Open(TRK_VERSION), 0);
    trackerCards = 2;
    second.setPose(0, {.x = 100, .z = 1400, .azimuth = 2, .elevation = 0.5, .roll = 0.3});
    second.setPose(1, {.x = 100, .y = 200, .z = 1000});
    run(0.1f);

    players[2].human = true;
    bodyHeading[2] = kPi / 2;
    game_mode[0] = GameMode::PostGame;
    INPUT_tracker(2);
    EXPECT_NEAR(walkX[2], 0, 3);
    EXPECT_NEAR(walkY[2], 150, 3);
    EXPECT_NEAR(headRec[2].az, -2.712, 0.01);
    EXPECT_NEAR(headRec[2].el, 0.5, 0.01) << "only a seat in the post-game looks level";
    EXPECT_EQ(headRec[2].rl, 0);
    EXPECT_NEAR(handRec[2].x, -700, 8);
    EXPECT_NEAR(handRec[2].y, 0, 8);

    INPUT_tracker(3);
    EXPECT_EQ(test::sent<TrackersAtom>().size(), 1u) << "a computer player has no trackers";
}

TEST_F(Input, AHeldTriggerRepeatsOnlyInPlay) {
    game_mode[0] = GameMode::PostGame;
    game_mode[1] = GameMode::Play;
    for (auto& card : cards) card.setButton(Button::Trigger, true);
    run(0.2f);

    PerSeat<int> presses{};
    for (const ButtonsAtom& atom : test::sent<ButtonsAtom>()) presses[atom.seat] += atom.buttons & 1;
    EXPECT_EQ(presses[0], 1);
    EXPECT_GE(presses[1], 18);
}

}  // namespace
}  // namespace vk7
