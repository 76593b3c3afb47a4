#include "QMT/headset/headset_loan.h"

#include "QMT/frame/libraries.h"
#include "QMT/screen/screen.h"
#include "qrcmask.h"

HeadsetLoan::HeadsetLoan() : oldChannels(SCR_SetPIXChannels(0)), players_(configOf(CTRL_GetConfig).activePlayers) {
    for (const int player : qrc::bitsOf(players_)) brightness_[player] = brightnessOf(1u << player);
}

HeadsetLoan::~HeadsetLoan() {
    for (const int player : qrc::bitsOf(players_)) CTRL_SetGloamcapBrightness(1u << player, brightness_[player]);
    SCR_SetPIXChannels(oldChannels);
}

UINT8 brightnessOf(UINT32 playerMask) {
    UINT8 level = 0;
    CTRL_GetGloamcapBrightness(playerMask, &level);
    return level;
}
