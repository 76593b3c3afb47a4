#include "QMT/boards/audio/mixer.h"

#include <algorithm>

#include "pc/file.h"

namespace {

constexpr UINT8 kHalfVolume = 128;
constexpr UINT8 kListeningVolume = 200;

}  // namespace

UINT8 MixerControl::volume() const {
    UINT8 volume = 0;
    CTRL_GetVolume(players, signal, CTRL_TO_GLOAMCAP, CTRL_BOTH_LIMITS, channels, &volume);
    return volume;
}

void MixerControl::setVolume(UINT8 volume) const {
    CTRL_SetVolume(players, signal, kBothDestinations, CTRL_BOTH_LIMITS, channels, volume);
}

bool MixerControl::takeVolumeKey(QrcKeyCode key) const {
    switch (key) {
        case F1: setVolume(kFullVolume); return true;
        case F2: setVolume(kHalfVolume); return true;
        case F3: setVolume(0); return true;
        case '+':
        case '=': setVolume(std::min<INT32>(volume() + 1, kFullVolume)); return true;
        case '-':
        case '_': setVolume(std::max(volume() - 1, 0)); return true;
        default: return false;
    }
}

bool MixerControl::goesTo(UINT32 destination) const {
    UINT32 state = CTRL_OFF;
    CTRL_GetAudioSwitch(players, signal, destination, channels, &state);
    return state == CTRL_ON;
}

void MixerControl::setSwitch(UINT32 destinations, bool on) const {
    CTRL_SetAudioSwitch(players, signal, destinations, channels, on ? CTRL_ON : CTRL_OFF);
}

void switchEverythingOff() { MixerControl{CTRL_ALL_PLAYERS, CTRL_ALL_SIGNALS}.setSwitch(kBothDestinations, false); }

void routeToExternal(UINT32 signal) {
    switchEverythingOff();
    MixerControl{CTRL_ALL_PLAYERS, signal | CTRL_SIGNAL_EXTERNAL}.setSwitch(CTRL_TO_EXTERNAL, true);
    MixerControl{CTRL_ALL_PLAYERS, CTRL_SIGNAL_EXTERNAL}.setVolume(kFullVolume);
    MixerControl{CTRL_ALL_PLAYERS, signal}.setVolume(kListeningVolume);
}

void restoreMixer(const CHAR* fileName) {
    CTRL_LoadAudio(fileName);
    pc::removeFile(fileName);
}
