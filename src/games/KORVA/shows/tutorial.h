// The tutorial: after a start the rider is offered it with TUTORIAL, Y and N, and the stick picks one; Y rides
// thirty seconds on the tutorial's stage, with spoken lines and written ones, before play begins.
#pragma once

#include "games/KORVA/core/game.h"

namespace korva {

enum class TutorialChoice : INT16 { Play = 0, Tutorial = 1, Decline = 2 };

inline PerGame<FLOAT32> tutorial_timer{};
inline PerGame<TutorialChoice> tutorial_choice{TutorialChoice::Tutorial, TutorialChoice::Tutorial,
                                               TutorialChoice::Tutorial, TutorialChoice::Tutorial};
inline PerGame<INT16> tutorial_step{};
inline PerGame<INT16> tutorial_prompt{};  // the lines of instructions shown so far
inline PerGame<INT16> text_shown{};       // a line is still on the headset

void CHOICE_init(INT32 game);
void CHOICE_process(INT32 game);
void TUTOR_init(INT32 game);
void TUTOR_process(INT32 game);

}  // namespace korva
