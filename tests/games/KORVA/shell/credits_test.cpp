// Credits, the start buttons and their lights, on the boards.
#include "games/KORVA/shows/credits.h"
#include "exp.h"
#include "games/KORVA/core/options.h"
#include "pod.h"

namespace korva {
namespace {

using Credits = Pod;

TEST_F(Credits, ACreditFlashesBothLightsOfItsSeatAndTheStartLightsTheFirst) {
    cards[0].insertCoin();
    run(0.1f);
    EXPECT_EQ(credits[0], 1);
    EXPECT_EQ(cards[0].light(0), Light::Flashing);
    EXPECT_EQ(cards[0].light(1), Light::Flashing);
    EXPECT_EQ(cards[1].light(0), Light::Off);
    EXPECT_EQ(start_flash[0], 1);

    tap(0, Button::Start);
    EXPECT_EQ(credits[0], 0);
    EXPECT_EQ(game_mode[0], GameMode::Waiting);
    EXPECT_EQ(start_request[0], kStartAlone);
    EXPECT_EQ(cards[0].light(0), Light::On);
    EXPECT_EQ(cards[0].light(1), Light::Off);
    EXPECT_EQ(start_flash[0], 0);
}

TEST_F(Credits, ASeatWithoutACreditDoesNotStart) {
    cards[1].insertCoin();
    tap(0, Button::Start);
    EXPECT_EQ(game_mode[0], GameMode::Attract);
    EXPECT_EQ(start_request[0], 0u);
    EXPECT_EQ(credits[1], 1);
}

TEST_F(Credits, OneColumnTakesCoinsFromTheFirstBoardAndLightsBothSeatsThere) {
    console_type = 1;
    one_credit_column = 1;
    cards[0].insertCoin();
    run(0.1f);
    EXPECT_EQ(cards[0].light(0), Light::Flashing);
    EXPECT_EQ(cards[0].light(1), Light::Flashing);

    // One credit: both buttons at once start only the first seat, since the credit is gone before the second.
    hold(0, Button::Start, true);
    hold(0, Button::Link, true);
    run(0.2f);
    EXPECT_EQ(game_mode[0], GameMode::Waiting);
    EXPECT_EQ(game_mode[1], GameMode::Attract);
    EXPECT_EQ(cards[0].light(0), Light::On);
    EXPECT_EQ(cards[0].light(1), Light::Off);
    EXPECT_EQ(cards[1].light(0), Light::Off);
}

TEST_F(Credits, FreePlayKeepsTheCountForWhenItEnds) {
    cards[0].insertCoin();
    run(0.6f);
    EXP_SetCreditMode(1, EXP_CREDIT_CONTINUAL);
    run(0.1f);
    EXPECT_EQ(credits[0], -1);
    EXPECT_THAT(pc.takeOutput(), testing::IsEmpty());

    EXP_SetCreditMode(1, EXP_CREDIT_DEVICE);
    run(0.1f);
    EXPECT_EQ(credits[0], 1);
}

}  // namespace
}  // namespace korva
