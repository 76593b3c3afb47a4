// A player's whole mixer as a circuit: the left channel on the left of the screen, and the right its mirror image.
#pragma once

#include "QMT/boards/audio/mixer.h"

inline constexpr SIGNAL kMixerSignals[] = {
    {"GLOAMCAP", CTRL_SIGNAL_GLOAMCAP},
    {"FX", CTRL_SIGNAL_FX},
    {"CD", CTRL_SIGNAL_CD},
    {"MIC", CTRL_SIGNAL_MIC},
    {"MICNET", CTRL_SIGNAL_MICNET},
    {"AUX1", CTRL_SIGNAL_AUX1},
    {"AUX2", CTRL_SIGNAL_AUX2},
    {"EXTERNAL", CTRL_SIGNAL_EXTERNAL},
};

inline constexpr SIGNAL kMixerMasters[] = {
    {"GLOAMCAP_MASTER", CTRL_SIGNAL_GLOAMCAP_MASTER},
    {"EXTERNAL_MASTER", CTRL_SIGNAL_EXTERNAL_MASTER},
};

enum DiagramPart : UINT32 {
    DrawNothing = 0,
    DrawVolumes = 1,
    DrawSwitches = 2,
    DrawLabels = 4,
    DrawAll = DrawVolumes | DrawSwitches | DrawLabels,
};

// That signal's volume is highlighted on those channels.
void drawSoundTestScreen(UINT32 draw, UINT32 players, UINT32 signal, UINT32 channels);
