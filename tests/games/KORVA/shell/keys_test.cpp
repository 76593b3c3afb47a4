// The operator's keys.
#include <numbers>

#include "games/KORVA/core/cart.h"
#include "games/KORVA/core/input.h"
#include "games/KORVA/core/options.h"
#include "games/KORVA/scene/views.h"
#include "pod.h"

namespace korva {
namespace {

// One key a pass, as the game reads them, so that the keyboard's buffer never fills.
struct Keys : Pod {
    void strike(const char* name, int times = 1) {
        for (int time = 0; time < times; ++time) {
            pc.press(name);
            run(0);
        }
    }
};

TEST_F(Keys, GammaStepsByATenthBetween0And10) {
    strike("G", 25);
    EXPECT_EQ(gamma, 0.0f);  // twenty steps of a tenth would leave it just below
    strike("g", 120);
    EXPECT_EQ(gamma, 10.0f);  // a hundred steps of a tenth would leave it just off
}

TEST_F(Keys, APauseStopsTheGamesButNotTheCredits) {
    cards[0].insertCoin();
    run(0.1f);
    tap(0, Button::Start);
    const float countdown = wait_time[0];
    strike("p");
    cards[1].insertCoin();
    run(2);
    EXPECT_EQ(wait_time[0], countdown);
    EXPECT_EQ(credits[1], 1);

    strike("p");
    run(0.05f);
    EXPECT_LT(frame_time, 0.1f);  // the pause counts as no time
    EXPECT_NEAR(wait_time[0], countdown - 0.05f, 0.1f);
}

TEST_F(Keys, InKeyboardModeTheKeysTurnTheHeadAndMoveTheStick) {
    keyboard_mode = 1;
    run(0.1f);
    strike("F1");     // the first seat; until the operator chooses, the keys act on the second
    strike("-", 26);  // 26 steps of 7.2 degrees pass the half turn
    strike("UP", 2);
    strike("LEFT");
    EXPECT_NEAR(head_tracker[0].az, 26 * 0.12566371f - 2 * std::numbers::pi_v<float>, 1e-4);
    EXPECT_EQ(joy_input[0][0].yval, 20);
    EXPECT_EQ(joy_input[0][0].xval, -10);
}

TEST_F(Keys, WithoutKeyboardModeTheRidersKeysDoNothing) {
    run(0.1f);
    for (const char* key : {"F1", "-", "=", "[", "]", "UP"}) strike(key);
    EXPECT_EQ(head_tracker[0].az, 0);
    EXPECT_EQ(joy_input[0][0].yval, -127);
}

// The keys that cut a ride short. The pod is paused, so that the ride itself stands still.
TEST_F(Keys, F8EndsTheChosenSeatsRideAndTheKeyboardsKeysMoveItsCart) {
    for (int slot = 0; slot < kCartSlots; ++slot) {
        cartOf(1, slot) = &carts[2 + slot];
        carts[2 + slot] = {.time_left = 100, .speed = 5000};
    }
    strike("p");
    strike("F8");  // in attract it does nothing
    EXPECT_EQ(carts[3].time_left, 100);

    game_mode[1] = mode_entered[1] = GameMode::Play;
    keyboard_mode = 1;
    strike("#");
    strike("/");
    EXPECT_EQ(carts[3].time_left, 160);  // the second seat's own cart
    EXPECT_EQ(carts[3].speed, 0);
    strike("F8");
    EXPECT_EQ(carts[3].time_left, 0);
    EXPECT_EQ(carts[2].time_left, 100);
    EXPECT_EQ(carts[2].speed, 5000);
}

// The operator watches the second seat's cart from its side, and then from farther away.
TEST_F(Keys, TheDigitsChooseTheChosenSeatsViewAndTheBracesItsDistance) {
    CART cart{};
    cart.matrix() = MAT_IDENTITY;
    cart.matrix().setRow(QRCMAT::Position, {1000, 0, 0});
    cartOf(1, 1) = &cart;
    game_setup[1].player_slot = 1;
    game_mode[1] = mode_entered[1] = GameMode::PlayOnOther;  // attract would set up its own view
    strike("p");  // paused while the keys are struck, and let go for a few passes that move the view
    strike("1");
    EXPECT_EQ(view_rec[1].kind, kViewSide);
    keyboard_mode = 1;
    strike("}", 2);
    strike("p");
    run(0.05f);
    strike("p");
    EXPECT_FLOAT_EQ(view_rec[1].distance, 4200);
    EXPECT_NEAR(view_rec[1].view.mat[QRCMAT::Position][0], 5200, 0.5f);  // 4200 to the right of the cart
    EXPECT_NEAR(view_rec[1].view.mat[QRCMAT::Position][2], 500, 0.5f);
    strike("7");
    EXPECT_EQ(view_rec[1].kind, kViewHeadCamera);
    game_carts = {};
    game_mode[1] = mode_entered[1] = GameMode::Attract;
}

TEST_F(Keys, TheFreeTimeKeyTogglesTheClock) {
    strike("t");
    EXPECT_EQ(free_time, 1);
    strike("T");
    EXPECT_EQ(free_time, 0);
}

}  // namespace
}  // namespace korva
