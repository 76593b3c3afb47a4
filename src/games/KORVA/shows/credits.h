// The road of a coin: credits taken from the experience frame into each seat's count, announced one at a time,
// the start buttons' lights, and the start buttons, which in attract turn a credit into a start request.
// Also the mixer's routes between the headsets and the pod's speaker.
#pragma once

#include <array>

#include "games/KORVA/core/game.h"

namespace korva {

inline PerGame<INT16> start_flash{};  // the seat's start light flashes: a credit waits

inline PerSeat<INT32> credits_saved{};  // while the seat is in free play
inline PerSeat<INT32> credits_shown{};
inline PerSeat<FLOAT32> credit_shown_time{};  // on the run's clock
inline PerSeat<INT16> free_play_shown{};
inline FLOAT32 credit_take_time = 0;
inline std::array<UINT32, 4> start_light{};  // the state last sent to each light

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
