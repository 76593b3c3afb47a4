// For a test that shows pictures of its own in the headsets. While it holds one of these, the channels don't mirror
// the screen; afterwards they do again, and each backlight is as it was found.
#pragma once

#include "ctrl.h"

class HeadsetLoan {
public:
    HeadsetLoan();
    ~HeadsetLoan();
    HeadsetLoan(const HeadsetLoan&) = delete;
    HeadsetLoan& operator=(const HeadsetLoan&) = delete;

private:
    UINT32 oldChannels;
    UINT32 players_;
    UINT8 brightness_[CTRL_MAX_PLAYERS]{};
};

// 0 if the player has no card.
UINT8 brightnessOf(UINT32 playerMask);
