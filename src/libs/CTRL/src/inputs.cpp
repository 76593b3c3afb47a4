// What a card's processor keeps current in its window: buttons, sticks, flexor and microphone.
#include <bit>
#include <utility>

#include "cards.h"
#include "driver.h"
#include "qrcmask.h"
#include "registers/format_card.h"

using namespace ctrl;

UINT32 CTRLI_forceButton[CTRL_MAX_PLAYERS];
UINT32 CTRLI_forceJoystickButton[CTRL_MAX_PLAYERS][CTRLI_JOYSTICKS];

namespace {

namespace fcd = reg::format_card;

// Where the two switch bytes go in a button word, above the console's four bits.
constexpr int kConfigurationShift = 4;
constexpr int kSwitchShift = 12;

constexpr UINT32 kNoAxes = 0;

struct Joystick {
    UINT32 axes;
    UINT8 buttons;
};
constexpr Joystick kJoysticks[CTRLI_JOYSTICKS] = {
    {fcd::Stick1, fcd::kStick1Buttons},
    {fcd::Stick2, fcd::kStick2Buttons},
    {kNoAxes, fcd::kStick2Buttons},
};

UINT32 field(UINT8 byte, UINT8 bits) { return (byte & bits) >> std::countr_zero(bits); }

INT8 readAxis(const CTRLCARD& card, UINT32 offset) {
    return static_cast<INT8>(fcd::kStickCentre - readByte(card, offset, fcd::kStickCentre));
}

UINT32 readButtonWord(const CTRLCARD& card) {
    UINT32 word = readByte(card, fcd::ConfigurationSwitches) << kConfigurationShift;
    word |= readByte(card, fcd::Switches) << kSwitchShift;
    return word | field(readByte(card, fcd::Console), fcd::kConsoleButtons);
}

}  // namespace

INT32 CTRLI_FCD_ReadButton(UINT32 players, UINT32* buttons) {
    for (const int player : qrc::bitsOf(players)) {
        UINT32 word = std::exchange(CTRLI_forceButton[player], 0);
        for (const CTRLCARD& card : openCardsServing(1u << player)) word |= readButtonWord(card);
        *buttons++ = word;
    }
    return CTRL_OK;
}

INT32 CTRLI_FCD_ReadJoystick(UINT32 players, UINT32 joysticks, CTRLJOYDATA* data) {
    for (const CTRLCARD& card : cardsServing(players)) {
        const UINT8 switches = readByte(card, fcd::Switches);
        for (const int i : qrc::bitsOf(joysticks & CTRL_ALL_JOYSTICKS)) {
            const Joystick& stick = kJoysticks[i];
            const UINT32 forced = std::exchange(CTRLI_forceJoystickButton[indexOf(card)][i], 0);
            CTRLJOYDATA reading{.buttons = field(switches, stick.buttons) | forced};
            if (stick.axes != kNoAxes) {
                reading.xval = readAxis(card, stick.axes);
                reading.yval = readAxis(card, stick.axes + 1);
            }
            *data++ = reading;
        }
    }
    return CTRL_OK;
}

INT32 CTRLI_FCD_GetFlexor(UINT32 players, CTRLFLEXORDATA* data) {
    for (const CTRLCARD& card : cardsServing(players)) {
        data->buttons = field(readByte(card, fcd::Switches), fcd::kFlexorButtons);
        for (int finger = 0; finger < fcd::kFingers; ++finger) data->pad[finger] = readByte(card, fcd::Flexor + finger);
        ++data;
    }
    return CTRL_OK;
}

INT32 CTRLI_FCD_GetMic(UINT32 players, UINT8* levels) {
    constexpr UINT32 kNoDelay = 0;  // a game may read this every frame
    for (const CTRLCARD& card : cardsServing(players)) {
        *levels++ = readByte(card, fcd::MicPeak);
        if (card.open) CTRLI_FCD_SendCommand(card.memAddress, fcd::ResetMicPeak, kNoDelay);
    }
    return CTRL_OK;
}

INT32 CTRLI_FCD_GetAnalogue(UINT32 players, UINT32 inputs, UINT8* values) {
    for (const CTRLCARD& card : openCardsServing(players)) {
        for (int input = 0; input < fcd::kAnalogueInputs; ++input) {
            if (inputs >> input & 1) *values++ = readByte(card, fcd::Analogue + input);
        }
    }
    return CTRL_OK;
}
