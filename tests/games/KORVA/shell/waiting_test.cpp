// From a start press to the tutorial's offer: the countdown, the other seat joining, and the carts' riders.
#include "games/KORVA/shows/waiting.h"
#include "games/KORVA/core/cart.h"
#include "games/KORVA/core/options.h"
#include "pod.h"

namespace korva {
namespace {

using Waiting = Pod;

void expectSlot(const GAMESLOT& slot, CartMode mode, int owner) {
    EXPECT_EQ(slot.mode, mode);
    EXPECT_EQ(slot.owner, owner);
}

TEST_F(Waiting, ASeatAloneCountsDownAndRidesAgainstADrivenCart) {
    cards[0].insertCoin();
    run(0.1f);
    tap(0, Button::Start);
    EXPECT_EQ(game_mode[0], GameMode::Waiting);
    EXPECT_NEAR(secondsUntil([] { return game_mode[0] == GameMode::TutorialChoice; }), 20.9f - 0.2f,
                0.3f);  // the tap has held it down for 0.2 s

    const GAMESETUP& setup = game_setup[0];
    expectSlot(setup.slot[0], CartMode::Rider, 0);
    expectSlot(setup.slot[1], CartMode::Driven, kNoOwner);
    EXPECT_EQ(setup.view, 1);
    EXPECT_EQ(setup.linked, 0);
    EXPECT_EQ(start_request[0], kStartAlone & ~kRequestOpen);
    EXPECT_EQ(cartOf(0, 0), &carts[0]);
    EXPECT_EQ(cartOf(0, 1), &carts[1]);
}

TEST_F(Waiting, TheOtherSeatJoinsWithinTheCountdownAndBothStartInOnePass) {
    cards[0].insertCoin();
    cards[1].insertCoin();
    run(0.6f);
    tap(0, Button::Start);
    run(8 - 0.4f);
    tap(1, Button::Start);
    EXPECT_EQ(start_request[0], kStartTogether);
    EXPECT_EQ(start_request[1], kStartTogether);
    EXPECT_NEAR(wait_time[1], wait_time[0], 0.05f);
    EXPECT_NEAR(wait_time[1], 20.9f - 8.4f, 0.3f);

    // Each trigger press of either seat takes a second off both countdowns.
    const float before = run_timer().time() + wait_time[0];
    tap(1, Button::Trigger);
    EXPECT_NEAR(run_timer().time() + wait_time[0], before - 1, 0.1f);
    EXPECT_NEAR(wait_time[1], wait_time[0], 0.05f);

    secondsUntil([] { return game_mode[0] != GameMode::Waiting; });
    EXPECT_EQ(game_mode[1], GameMode::Start);
    run(0.02f);
    EXPECT_EQ(game_mode[0], GameMode::TutorialChoice);
    EXPECT_EQ(game_mode[1], GameMode::TutorialChoice);
    for (int game = 0; game < 2; ++game) {
        EXPECT_EQ(game_setup[game].linked, 1);
        EXPECT_EQ(game_setup[game].view, 3);
        EXPECT_EQ(cartOf(game, 0), &carts[0]);  // each seat's own cart
        EXPECT_EQ(cartOf(game, 1), &carts[2]);
    }
    expectSlot(game_setup[0].slot[1], CartMode::OtherSeat, 1);
    expectSlot(game_setup[1].slot[0], CartMode::OtherSeat, 0);
    expectSlot(game_setup[1].slot[1], CartMode::Rider, 1);
}

// A wait that looks for a partner on the other pod keeps the lock on the other seat's start; one that doesn't
// lifts it, so that the other seat may join at once.
TEST_F(Waiting, OnlyAWaitThatAsksTheOtherPodForAPartnerKeepsTheStartLock) {
    for (const INT16 wait : {0, 1}) {
        networked = link_wait = wait;
        start_lock = 1;
        start_request = {};
        WAIT_init(0);
        EXPECT_EQ(start_lock, wait ? 1 : 0) << wait;
        WAIT_free(0);
    }
    networked = link_wait = 0;
}

TEST_F(Waiting, AGameWithNoRiderIsGivenOne) {
    game_mode[1] = GameMode::Start;
    start_request[1] = 0;
    run(0.02f);
    EXPECT_EQ(game_mode[1], GameMode::TutorialChoice);
    expectSlot(game_setup[1].slot[1], CartMode::Rider, 1);
    expectSlot(game_setup[1].slot[0], CartMode::Driven, kNoOwner);
}

}  // namespace
}  // namespace korva
