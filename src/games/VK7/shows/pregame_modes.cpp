#include "games/VK7/shows/pregame_modes.h"

#include "games/VK7/core/game.h"
#include "games/VK7/shows/pregame.h"
#include "games/VK7/shows/training.h"

namespace vk7 {

bool PREGAME_run_mode(int slot) {
    switch (game_mode[slot]) {
        case GameMode::LeaveAttract: PREGAME_enter(); return true;
        case GameMode::ReadyCountdown: PREGAME_ready(); return true;
        case GameMode::CharacterSetup: PREGAME_characters(); return true;
        case GameMode::CharacterChoice: PREGAME_choose(); return true;
        case GameMode::DifficultySetup: TRAINING_setup(); return true;
        case GameMode::DifficultyChoice: TRAINING_choose(); return true;
        case GameMode::LessonSetup: TRAINING_guru_setup(); return true;
        case GameMode::Lesson: GURU_process(); return true;
        default: return false;
    }
}

}  // namespace vk7
