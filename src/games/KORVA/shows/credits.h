// The road of a coin: credits taken from the experience frame into each seat's count, announced one at a time,
// the start buttons' lights, and the start buttons, which in attract turn a credit into a start request.
// Also the mixer's routes between the headsets and the pod's speaker.
#pragma once

#include "games/KORVA/core/game.h"

namespace korva {

inline PerGame<INT16> start_flash{};  // the seat's start light flashes: a credit waits

void CREDIT_process(int seat);  // once a pass for each seat
void CREDIT_take(int seat);
void CREDIT_count_up(int seat);
void CREDIT_show(int seat);

void START_check_buttons();  // once an attract pass

enum class AudioRoute {
    Headsets = 0,  // each seat hears its own game
    FirstOnSpeaker = 1,
    SecondOnSpeaker = 2,
};
void AUDIO_set_switch(AudioRoute route);

}  // namespace korva
