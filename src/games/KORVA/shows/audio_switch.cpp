#include "ctrl.h"
#include "games/KORVA/core/options.h"
#include "games/KORVA/scene/sound.h"
#include "games/KORVA/shows/credits.h"
#include "txt.h"

namespace korva {
namespace {

constexpr UINT32 kFirstPlayer = 1;
constexpr UINT32 kRow = 16;

void route(UINT32 players, UINT32 signal, UINT32 destination, UINT32 on) {
    CTRL_SetAudioSwitch(players, signal, destination, CTRL_BOTH_CHANNELS, on);
}

void fade(UINT32 players, UINT32 signal, UINT32 destination, FLOAT32 level) {
    CTRL_SetFade(players, signal, destination, CTRL_BOTH_CHANNELS, level);
}

// Each headset hears its own game and the microphones; the speaker hears the external bus.
void routeToHeadsets() {
    TXT_PrintAt(1, kRow, "Audio Reset         ");
    TXT_PrintAt(41, kRow, "Audio Reset         ");
    route(CTRL_ALL_PLAYERS, CTRL_ALL_SIGNALS, CTRL_TO_EXTERNAL | CTRL_TO_GLOAMCAP, CTRL_OFF);
    route(CTRL_ALL_PLAYERS, CTRL_SIGNAL_GLOAMCAP_MASTER, CTRL_TO_GLOAMCAP, CTRL_ON);
    route(CTRL_ALL_PLAYERS, CTRL_SIGNAL_EXTERNAL_MASTER, CTRL_TO_EXTERNAL, CTRL_ON);
    route(CTRL_ALL_PLAYERS, CTRL_SIGNAL_FX, CTRL_TO_EXTERNAL, CTRL_ON);
    route(CTRL_ALL_PLAYERS, CTRL_SIGNAL_CD, CTRL_TO_EXTERNAL, CTRL_ON);
    route(CTRL_ALL_PLAYERS, CTRL_SIGNAL_MIC, CTRL_TO_GLOAMCAP, CTRL_ON);
    route(CTRL_ALL_PLAYERS, CTRL_SIGNAL_MICNET, CTRL_TO_GLOAMCAP, CTRL_ON);
    route(CTRL_ALL_PLAYERS, CTRL_SIGNAL_EXTERNAL, CTRL_TO_GLOAMCAP, CTRL_ON);
    for (int seat = 0; seat < kSeats; ++seat)
        fade(playerMaskOf(seat), CTRL_SIGNAL_CD, CTRL_TO_EXTERNAL, sound_fade_level[seat]);
}

void firstOnSpeaker() {
    TXT_PrintAt(1, kRow, "Player 1 on speaker ");
    TXT_PrintAt(41, kRow, "                    ");
    route(kFirstPlayer, CTRL_SIGNAL_AUX1, CTRL_TO_EXTERNAL, CTRL_OFF);
    fade(kFirstPlayer, CTRL_SIGNAL_AUX1, CTRL_TO_EXTERNAL, 0);
    route(kFirstPlayer, CTRL_SIGNAL_FX, CTRL_TO_GLOAMCAP, CTRL_OFF);
    route(kFirstPlayer, CTRL_SIGNAL_FX, CTRL_TO_EXTERNAL, CTRL_ON);
    route(kFirstPlayer, CTRL_SIGNAL_CD, CTRL_TO_GLOAMCAP, CTRL_OFF);
    route(kFirstPlayer, CTRL_SIGNAL_CD, CTRL_TO_EXTERNAL, CTRL_ON);
    route(kFirstPlayer, CTRL_SIGNAL_EXTERNAL, CTRL_TO_GLOAMCAP, CTRL_ON);
    fade(kFirstPlayer, CTRL_SIGNAL_CD, CTRL_TO_EXTERNAL, sound_fade_level[0]);
}

// The second seat's game reaches the speaker through the first board's AUX1 input.
void secondOnSpeaker() {
    TXT_PrintAt(41, kRow, "Player 2 on speaker ");
    TXT_PrintAt(1, kRow, "                    ");
    fade(kFirstPlayer, CTRL_SIGNAL_AUX1, CTRL_TO_EXTERNAL, 1);
    route(kFirstPlayer, CTRL_SIGNAL_FX, CTRL_TO_EXTERNAL, CTRL_OFF);
    route(kFirstPlayer, CTRL_SIGNAL_FX, CTRL_TO_GLOAMCAP, CTRL_ON);
    route(kFirstPlayer, CTRL_SIGNAL_CD, CTRL_TO_EXTERNAL, CTRL_OFF);
    route(kFirstPlayer, CTRL_SIGNAL_CD, CTRL_TO_GLOAMCAP, CTRL_ON);
    route(kFirstPlayer, CTRL_SIGNAL_EXTERNAL, CTRL_TO_GLOAMCAP, CTRL_OFF);
    route(kFirstPlayer, CTRL_SIGNAL_AUX1, CTRL_TO_EXTERNAL, CTRL_ON);
    fade(kFirstPlayer, CTRL_SIGNAL_CD, CTRL_TO_GLOAMCAP, sound_fade_level[0]);
}

}  // namespace

void AUDIO_set_switch(AudioRoute route) {
    if (!one_credit_column && route != AudioRoute::Headsets) return;
    switch (route) {
        case AudioRoute::Headsets: return routeToHeadsets();
        case AudioRoute::FirstOnSpeaker: return firstOnSpeaker();
        case AudioRoute::SecondOnSpeaker: return secondOnSpeaker();
    }
}

}  // namespace korva
