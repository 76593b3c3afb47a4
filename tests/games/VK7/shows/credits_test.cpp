#include "games/VK7/shows/credits.h"

#include "pod.h"

namespace vk7 {
namespace {

using testing::HasSubstr;
using Light = boards::FormatCard::Light;
using Credits = Pod;

TEST_F(Credits, EachSeatNeedsItsOwnCoinAndMayJoinWhileTheOtherPlays) {
    cards[1].insertCoin();
    tap(0, Button::Start);
    EXPECT_EQ(game_mode[0], GameMode::Attract);
    EXPECT_EQ(pc.takeOutput(), "Setting SINGLE_PLAY for CTRL_PLAYER2 to FLASH\n");

    tap(1, Button::Start);
    EXPECT_EQ(game_mode[1], GameMode::ReadyCountdown);
    EXPECT_EQ(cards[1].coinsWaiting(), 0);
    EXPECT_EQ(cards[1].light(0), Light::On);
    EXPECT_EQ(seatsInPlay, 1);

    startAlone(0);
    EXPECT_EQ(game_mode[0], GameMode::ReadyCountdown);
    EXPECT_EQ(seatsInPlay, 2);
    EXPECT_EQ(currentGames, 2);
    EXPECT_GT(choiceTimer[0], choiceTimer[1]);
}

TEST_F(Credits, TheLinkButtonJoinsTwoSeatsThatBothHaveACoin) {
    cards[0].insertCoin();
    tap(0, Button::Link);
    EXPECT_EQ(game_mode[0], GameMode::Attract);

    cards[1].insertCoin();
    run(0.1f);
    EXPECT_EQ(cards[0].light(1), Light::Flashing);
    tap(1, Button::Link);
    EXPECT_THAT(pc.takeOutput(), HasSubstr("Initialising 2-Player game"));
    EXPECT_EQ(std::tuple(currentGames, slotsToRun, numPlayers), std::tuple(1, 1, 2));
    EXPECT_EQ(cards[0].coinsWaiting() + cards[1].coinsWaiting(), 0);
}

TEST_F(Credits, TwoPodsThatAskEachOtherPlayTogether) {
    startLinked(Role::Master);
    EXPECT_EQ(test::sent<LinkRequestAtom>().size(), 1u);
    EXPECT_TRUE(test::sent<LinkAnswerAtom>().at(0).agreed);
    EXPECT_THAT(pc.takeOutput(), HasSubstr("Initialising 4-Player game"));
    EXPECT_EQ(numPlayers, 4);
    EXPECT_TRUE(waitForFrame);
}

class LoneRequest : public Pod, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(AnsweredOrNot, LoneRequest, testing::Bool());

TEST_P(LoneRequest, BecomesATwoSeatGameAfterTenSecondsAndCostsNoMore) {
    otherPodWaits();
    cards[0].insertCoin();
    startTogether();
    if (GetParam()) LINK_on_answer(true);
    EXPECT_NEAR(secondsUntil(GameMode::LeaveAttract), 10, 0.1);
    EXPECT_EQ(numPlayers, 2);
    EXPECT_EQ(linkState, LinkState::None);
    EXPECT_EQ(cards[0].coinsWaiting(), 1);
}

TEST_F(Credits, RefusalsAndStaleRequestsLeadToNoLinkedGame) {
    otherPodWaits();
    LINK_on_request();
    EXPECT_FALSE(test::sent<LinkAnswerAtom>().at(0).agreed);
    LINK_on_answer(false);
    EXPECT_EQ(game_mode[0], GameMode::Attract) << "this pod had not asked";

    otherLinkState = LinkState::Linked;
    game_mode[2] = GameMode::ReadyCountdown;
    run(0.01f);
    EXPECT_EQ(otherLinkState, LinkState::None);

    otherPodWaits();
    startTogether();
    LINK_on_answer(false);
    EXPECT_EQ(game_mode[0], GameMode::LeaveAttract);
    EXPECT_EQ(numPlayers, 2);
}

}  // namespace
}  // namespace vk7
