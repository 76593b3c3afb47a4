// The main loop's modes, as far as the frame's own steps go.
#include "pod.h"

namespace korva {
namespace {

using Modes = Pod;

TEST_F(Modes, AValueThatIsNoModeIsReportedEveryPassAndLeftAlone) {
    game_mode[1] = static_cast<GameMode>(12);
    run(0);
    EXPECT_EQ(textAt(1, 31, 30), "Illegal game_mode[1] switch 12");
    run(0);
    EXPECT_EQ(textAt(1, 31, 43), "Illegal game_mode[1] switch 12 (Repeated 1)");
    EXPECT_EQ(static_cast<int>(game_mode[1]), 12);
    EXPECT_EQ(game_mode[0], GameMode::Attract);
}

TEST_F(Modes, TheOtherPodsGamesAreFollowedButNeverRun) {
    game_mode[2] = GameMode::Waiting;
    game_mode[3] = GameMode::Start;
    run(0.1f);
    EXPECT_EQ(mode_entered[2], GameMode::Waiting);
    EXPECT_EQ(mode_entered[3], GameMode::Start);
    EXPECT_EQ(wait_time[2], 0);                // no countdown began
    EXPECT_EQ(game_mode[3], GameMode::Start);  // nor did the start go on to the tutorial's offer
}

TEST_F(Modes, AGameWithNoInitialsToEnterGoesBackToAttractWhichForgetsItsRequest) {
    game_mode[0] = GameMode::CheckHi;
    start_request[0] = kStartAlone & ~kRequestOpen;
    run(0);
    EXPECT_EQ(game_mode[0], GameMode::CheckHi);
    run(0);
    EXPECT_EQ(game_mode[0], GameMode::Attract);
    run(0);
    EXPECT_EQ(start_request[0], 0u);
    EXPECT_EQ(textAt(1, 11, 24), "Game Mode : ATTRACT_MODE");
}

}  // namespace
}  // namespace korva
