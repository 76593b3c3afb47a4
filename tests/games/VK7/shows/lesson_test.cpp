#include "games/VK7/shows/credits.h"
#include "pod.h"

namespace vk7 {
namespace {

using Lesson = Pod;

TEST_F(Lesson, AnIdleTraineeIsLedThroughItEvenWithoutSound) {
    startAlone(1);
    secondsUntil(GameMode::LessonSetup, 1);
    const Character opponent = players[3].character;

    secondsUntil([] { return players[3].anim == Anim::HitFront || guruShot[1] == GuruShot::Missed; });
    secondsUntil([] { return players[2].carriesEgg(); });
    EXPECT_LT(groundLength(players[2].pos - kLessonNest), 2900);
    secondsUntil([] { return !players[2].carriesEgg(); });
    EXPECT_LT(groundLength(players[2].pos), 4300);

    EXPECT_NEAR(secondsUntil(GameMode::GameStart, 1), 8, 0.1);
    EXPECT_EQ(players[3].character, opponent);
    EXPECT_EQ(litPixels(1), 0);
    EXPECT_THAT(pc.takeOutput(), testing::Not(testing::HasSubstr("Frame Too")));
}

TEST_F(Lesson, ATraineeWhoWalksNeedsNoHelp) {
    startAlone(0);
    secondsUntil(GameMode::Lesson);
    cards[0].setButton(Button::Top, true);
    secondsUntil([] { return players[0].throttle > 0; });
    EXPECT_LT(secondsUntil([] { return players[0].carriesEgg(); }), 5);
}

TEST_F(Lesson, ALinkedGameIsSplitForItAndJoinedWhenBothPodsAreDone) {
    startLinked(Role::Master);
    otherLinkState = LinkState::DifficultyChosen;
    secondsUntil(GameMode::DifficultyChoice);
    const auto cast = [] { return std::tuple(players[0].character, players[1].character, players[2].character); };
    const auto chosen = cast();

    secondsUntil(GameMode::Lesson);
    EXPECT_EQ(std::tuple(currentGames, numPlayers), std::tuple(2, 2));
    EXPECT_EQ(players[2].character, std::get<1>(chosen));

    run(150);
    EXPECT_FALSE(test::sent<GuruAtom>().empty());
    EXPECT_EQ(game_mode[0], GameMode::Lesson);
    guruDone = true;
    EXPECT_LT(secondsUntil(GameMode::GameStart), 0.1);
    EXPECT_EQ(std::tuple(currentGames, slotsToRun, numPlayers, seatsInPlay), std::tuple(1, 1, 4, 4));
    EXPECT_EQ(cast(), chosen);
}

TEST_F(Lesson, APartnerLostDuringItLeavesATwoSeatGame) {
    startLinked(Role::Master);
    otherLinkState = LinkState::DifficultyChosen;
    secondsUntil(GameMode::Lesson);
    LINK_abandon();
    secondsUntil(GameMode::GameStart);
    EXPECT_EQ(std::tuple(currentGames, numPlayers, seatsInPlay), std::tuple(1, 2, 2));
}

}  // namespace
}  // namespace vk7
