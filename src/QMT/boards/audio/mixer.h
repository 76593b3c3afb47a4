// The format cards' mixers as the tests use them: no fading, so a signal has one volume for both limits.
#pragma once

#include <string_view>

#include "ctrl.h"
#include "key.h"

struct SIGNAL {
    std::string_view name;
    UINT32 code;
};

inline constexpr UINT32 kBothDestinations = CTRL_TO_GLOAMCAP | CTRL_TO_EXTERNAL;
inline constexpr UINT8 kFullVolume = 255;

// One signal of some players' mixers. What is read is the first player's.
struct MixerControl {
    UINT32 players;
    UINT32 signal;
    UINT32 channels = CTRL_BOTH_CHANNELS;

    UINT8 volume() const;
    void setVolume(UINT8 volume) const;

    // F1, F2 and F3 set full, half and no volume; + and - step it. False for any other key.
    bool takeVolumeKey(QrcKeyCode key) const;

    bool goesTo(UINT32 destination) const;
    void setSwitch(UINT32 destinations, bool on) const;
};

void switchEverythingOff();

// Leaves only that signal to be heard, on every player's external output.
void routeToExternal(UINT32 signal);

// Loads what CTRL_SaveAudio put aside, and deletes the file.
void restoreMixer(const CHAR* fileName);
