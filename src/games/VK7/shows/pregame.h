// From leaving attract to the choice of character. The four modes act on the current slot and move game_mode on.
// The game loop reaches them through PREGAME_run_mode (pregame_modes.h), which also runs the training and the lesson.
#pragma once

namespace vk7 {

void PREGAME_enter();       // GameMode::LeaveAttract
void PREGAME_ready();       // GameMode::ReadyCountdown
void PREGAME_characters();  // GameMode::CharacterSetup
void PREGAME_choose();      // GameMode::CharacterChoice

// A four-player game's events, with the atoms' own values. Outside the character choice they change no picture.
void PREGAME_on_character(int seat, int choice);
void PREGAME_on_request(int seat, int choice);
void PREGAME_on_reply(int seat, int choice);

}  // namespace vk7
