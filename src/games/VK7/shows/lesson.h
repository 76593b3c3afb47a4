// The way into the beginner's lesson. Each seat is taught alone, so a shared game is split into two for its length.
#pragma once

namespace vk7 {

void TRAINING_prepare_lesson(int slot);  // sets game_mode to LessonSetup

// While the game is split, numPlayers does not tell whether it is linked.
bool TRAINING_is_linked();
void TRAINING_unlink();

}  // namespace vk7
