// The riders' joysticks, as the game reads them from the boards.
#include "games/KORVA/core/input.h"
#include "pod.h"

namespace korva {
namespace {

using Input = Pod;

TEST_F(Input, HoldingTheTriggerFiresOnce) {
    int shots = 0;
    hold(0, Button::Trigger, true);
    for (int pass = 0; pass < 50; ++pass) {
        run(0.01f);
        shots += triggerPressed(0);
    }
    hold(0, Button::Trigger, false);
    run(0.1f);
    hold(0, Button::Trigger, true);
    run(0.1f);
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(joy_raw_buttons[0][0] & CTRL_JOY_TRIGGER, CTRL_JOY_TRIGGER);  // as read, every pass
}

TEST_F(Input, OnTheStandUpConsoleTheTopButtonDrivesForward) {
    run(0.1f);
    EXPECT_EQ(joy_input[0][0].yval, -127);
    hold(0, Button::Top, true);
    run(0.1f);
    EXPECT_EQ(joy_input[0][0].yval, 127);
    EXPECT_EQ(joy_input[1][0].yval, -127);
}

TEST_F(Input, OnTheSitDownConsoleTheSecondButtonFiresToo) {
    console_type = 1;
    cards[1].setStick(1, 0, 1);
    run(0.1f);
    hold(1, Button::Top, true);
    run(0);
    EXPECT_EQ(joy_input[1][0].buttons, CTRL_JOY_TRIGGER);
    EXPECT_GT(joy_input[1][0].yval, 100);
    EXPECT_EQ(joy_raw_buttons[1][0], CTRL_JOY_TOP);
}

}  // namespace
}  // namespace korva
