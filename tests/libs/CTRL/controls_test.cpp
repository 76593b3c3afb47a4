#include "two_seats.h"

namespace {

using Controls = TwoSeats;
using Button = boards::FormatCard::Button;
using Light = boards::FormatCard::Light;
using testing::FieldsAre;

TEST_F(Controls, ACoinIsTakenOnce) {
    ASSERT_EQ(open(), 0);
    card2.insertCoin();
    card2.insertCoin();
    EXPECT_EQ(CTRL_RemoveCredit(1), 0);
    EXPECT_EQ(CTRL_GetCredit(2), 1);
    EXPECT_EQ(CTRL_RemoveCredit(2), 1);
    CTRL_SetLights(2, 1, 1);  // latches the outputs again
    EXPECT_EQ(card2.coinsWaiting(), 1);
    EXPECT_EQ(CTRL_RemoveCredit(2), 1);
    EXPECT_EQ(CTRL_GetCredit(2), 0);
    EXPECT_EQ(CTRL_RemoveCredit(4), -6208);
}

TEST_F(Controls, CreditModesLeaveTheCoinsAlone) {
    ASSERT_EQ(open(), 0);
    card1.insertCoin();
    CTRL_SetCreditMode(3);
    EXPECT_EQ(CTRL_RemoveCredit(1), 1);
    EXPECT_EQ(CTRL_GetCredit(4), 1);
    CTRL_SetCreditMode(0);
    EXPECT_EQ(CTRL_RemoveCredit(1), 0);
    EXPECT_EQ(card1.coinsWaiting(), 1);
}

TEST_F(Controls, ADeadProcessorGivesNoCreditAndKeepsTheCoin) {
    ASSERT_EQ(open(), 0);
    card1.insertCoin();
    card1.faults.processorStopped = true;
    EXPECT_EQ(CTRL_RemoveCredit(1), -6151);

    const auto start = pc.clock.now();
    EXPECT_EQ(CTRL_SetLights(1, 1, 1), -6151);
    EXPECT_NEAR(pc::toSeconds(pc.clock.now() - start), 2.0, 0.02);

    card1.faults = {};
    EXPECT_EQ(CTRL_RemoveCredit(1), 1);
    EXPECT_EQ(card1.coinsWaiting(), 0);
}

TEST_F(Controls, Lights) {
    ASSERT_EQ(open(), 0);
    CTRL_SetLights(3, 0b1011, 1);
    CTRL_SetLights(2, 0b0010, 2);
    EXPECT_EQ(CTRL_SetLights(1, 0b1000, 3), -6202);
    UINT32 states[6];
    CTRL_GetLights(3, 0b1110, states);
    EXPECT_THAT(states, ElementsAre(1, 0, 0, 2, 0, 1));
    EXPECT_EQ(pc.memory.read16(0xC8800 + 1029), 0x020B);
    EXPECT_EQ(card1.light(0), Light::On);
    EXPECT_EQ(card2.light(1), Light::Flashing);
}

TEST_F(Controls, APulledPlugSoundsTheSirenUntilItIsClearedByHand) {
    ASSERT_EQ(open(), 0);
    EXPECT_EQ(CTRL_CheckSecurity(), 0);
    card2.faults.joystickUnplugged = true;
    EXPECT_EQ(CTRLI_FCD_ReadRegister(1, 19), 0x20);
    EXPECT_EQ(CTRL_CheckSecurity(), -6152);
    card2.faults = {};
    EXPECT_EQ(CTRL_CheckSecurity(), 0);
    CTRL_SetLights(3, 0xFF, 0);
    EXPECT_FALSE(card1.sirenSounding());
    EXPECT_TRUE(card2.sirenSounding());

    CTRLI_FCD_WriteRegister(1, 28, 0);
    EXPECT_TRUE(card2.sirenSounding());
    CTRLI_FCD_WriteRegister(1, 23, 1);
    EXPECT_FALSE(card2.sirenSounding());
}

TEST_F(Controls, ACardBeyondAGapInTheNumberingIsStillGuardedAndMixed) {
    configure(kCard2);
    ASSERT_EQ(open(), 0);
    card2.faults.headsetUnplugged = true;
    EXPECT_EQ(CTRL_CheckSecurity(), -6152);
    EXPECT_TRUE(card2.sirenSounding());

    using Mixer = boards::FormatMixer;
    CTRL_SetVolume(1, 0x200, 0x80, 3, 3, 255);
    EXPECT_EQ(card2.mixer().master(Mixer::Output::Headset, Mixer::Channel::Left), 63);
}

TEST_F(Controls, Backlight) {
    ASSERT_EQ(open(), 0);
    card2.faults.backlightDead = true;
    EXPECT_EQ(CTRL_SetGloamcapBrightness(-1, 150), -6218);
    UINT8 levels[2];
    CTRL_GetGloamcapBrightness(-1, levels);
    EXPECT_THAT(levels, ElementsAre(150, 0));
    EXPECT_EQ(card1.headsetBrightness(), 150);
    CTRL_Close();
    EXPECT_EQ(card1.headsetBrightness(), 0);
}

TEST_F(Controls, CounterOutputIsOneLineAtATime) {
    ASSERT_EQ(open(), 0);
    for (const auto [bit, value, lines] : {std::array{3, 1, 0x08}, {7, 3, 0x80}, {7, 2, 0}, {40, 1, 0}}) {
        CTRL_SetCounterOutput(1, bit, value);
        EXPECT_EQ(card1.counterOutput(), lines);
    }
}

TEST_F(Controls, SticksAndFlexor) {
    ASSERT_EQ(open(), 0);
    card1.setStick(0, 1, -1);
    card1.setStick(1, 0, 0.5f);
    card1.setFinger(3, 250);
    for (const Button button : {Button::Stick1Fourth, Button::Top, Button::FlexorCentre}) card1.setButton(button, true);

    CTRLJOYDATA sticks[3];
    CTRL_GetJoystick(1, 7, sticks);
    EXPECT_THAT(sticks, ElementsAre(FieldsAre(127, -127, 8), FieldsAre(0, 64, 2), FieldsAre(0, 0, 2)));
    CTRLFLEXORDATA flexor;
    CTRL_GetFlexor(1, &flexor);
    EXPECT_THAT(flexor.pad, ElementsAre(0, 0, 0, 250));
    EXPECT_EQ(flexor.buttons, 6u);
    UINT8 raw[3];
    CTRL_GetAnalogue(1, 0x83, raw);
    EXPECT_THAT(raw, ElementsAre(0, 254, 250));
}

TEST_F(Controls, ForcedButtonsJoinOneReading) {
    ASSERT_EQ(open(), 0);
    card2.setButton(Button::Start, true);
    card2.setButton(Button::Trigger, true);
    CTRL_ForceButton(3, 8);
    CTRL_ForceButton(2, 4);
    UINT32 buttons[2];
    CTRL_GetButton(3, buttons);
    EXPECT_THAT(buttons, ElementsAre(8, 0x10005));
    CTRL_GetButton(3, buttons);
    EXPECT_THAT(buttons, ElementsAre(0, 0x10001));

    CTRL_ForceJoystickButton(2, 4, 2);
    CTRLJOYDATA stick;
    CTRL_GetJoystick(2, 4, &stick);
    EXPECT_EQ(stick.buttons, 3u);
    EXPECT_EQ(card2.buttonReads(), 2u);
    EXPECT_EQ(card2.joystickReads(), 1u);
}

TEST_F(Controls, TheMicrophoneHoldsItsPeakUntilRead) {
    ASSERT_EQ(open(), 0);
    card1.setMicrophone(200);
    card1.setMicrophone(30);
    UINT8 levels[2];
    CTRL_GetMic(1, &levels[0]);
    CTRL_GetMic(1, &levels[1]);
    EXPECT_THAT(levels, ElementsAre(200, 30));
}

TEST_F(Controls, ASeatWithoutACardHasOnlyItsForcedButtons) {
    configure(std::string(kCard1) + "FORMAT2 NO_FORMAT MEM_ADDRESS 0xF0000");
    ASSERT_EQ(open(), 0);
    CTRL_ForceJoystickButton(2, 1, 1);
    CTRLJOYDATA stick;
    CTRL_GetJoystick(2, 1, &stick);
    EXPECT_THAT(stick, FieldsAre(0, 0, 1));
    CTRL_GetJoystick(2, 1, &stick);
    EXPECT_EQ(stick.buttons, 0u);

    UINT32 light = 9;
    EXPECT_EQ(CTRL_SetLights(2, 1, 1), 0);
    CTRL_GetLights(2, 1, &light);
    EXPECT_EQ(light, 0u);
    for (const INT32 slot : {-1, 1, 32}) EXPECT_EQ(CTRLI_FCD_WriteRegister(slot, 28, 1), -6215);
    EXPECT_EQ(CTRLI_FCD_ReadRegister(0, 32), -6205);
    EXPECT_EQ(CTRLI_FCD_ReadRegister(0, 5), 0x81);
}

}  // namespace
