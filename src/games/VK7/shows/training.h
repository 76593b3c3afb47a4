// The choice of difficulty and the beginner's lesson. The four modes act on the current slot and move game_mode on.
#pragma once

namespace vk7 {

void TRAINING_setup();       // GameMode::DifficultySetup
void TRAINING_choose();      // GameMode::DifficultyChoice
void TRAINING_guru_setup();  // GameMode::LessonSetup
void GURU_process();         // GameMode::Lesson

// The other pod has chosen, or cut the wait short. Ignored outside the choice.
void TRAINING_on_difficulty(bool advanced, bool byWalkButton);

}  // namespace vk7
