#include "games/VK7/shows/lesson.h"

#include <optional>

#include "games/VK7/core/atoms.h"
#include "games/VK7/play/bullets.h"
#include "games/VK7/scene/graphics.h"
#include "games/VK7/scene/music.h"
#include "games/VK7/scene/scenery.h"
#include "games/VK7/scene/sound.h"
#include "games/VK7/scene/view.h"
#include "games/VK7/shows/guide.h"
#include "games/VK7/shows/lesson_scene.h"
#include "games/VK7/shows/pictures.h"
#include "games/VK7/shows/trainee.h"
#include "games/VK7/shows/training.h"

namespace vk7 {
namespace {

// The shared game that is waiting for the two lessons to end.
struct Split {
    int savedSeats, savedPlayers;
};

std::optional<Split> trainingSplit;
PerRow<Character> savedCharacters{};

void splitGame() {
    trainingSplit = {seatsInPlay, numPlayers};
    currentGames = slotsToRun = kSlots;
    numPlayers = seatsInPlay = kSeats;
    advancedGame[1] = false;
}

void joinGame() {
    currentGames = slotsToRun = 1;
    numPlayers = trainingSplit->savedPlayers;
    seatsInPlay = trainingSplit->savedSeats;
    trainingSplit.reset();
}

bool everyoneHasFinished(int slot) {
    if (!GUIDE_has_finished(slot)) return false;
    if (!trainingSplit) return true;
    if (!GUIDE_has_finished(otherSeat(slot))) return false;
    if (!TRAINING_is_linked()) return true;
    sendAtom(GuruAtom{});
    return guruDone;
}

// The lesson borrows both rows of a slot, and hands them back here.
void closeLesson(int slot) {
    SOUND_stop_all(cardOfSeat(slot));
    GFX_clear_views(windowView[slot]);
    clearPicture(slot);
    for (const int row : rowsOf(slot)) players[row].character = savedCharacters[row];
    game_mode[slot] = GameMode::GameStart;
}

void TRAINING_end(int slot) {
    closeLesson(slot);
    if (!trainingSplit) return;
    closeLesson(otherSeat(slot));
    joinGame();
}

void openLesson(int slot) {
    for (const int row : rowsOf(slot)) savedCharacters[row] = players[row].character;
    GUIDE_reset(slot);
    game_mode[slot] = GameMode::LessonSetup;
}

}  // namespace

void TRAINING_prepare_lesson(int slot) {
    if (isSharedGame()) splitGame();
    openLesson(slot);
    if (trainingSplit) openLesson(otherSeat(slot));
}

bool TRAINING_is_linked() { return trainingSplit && trainingSplit->savedPlayers > kSeats; }

void TRAINING_unlink() {
    if (trainingSplit) trainingSplit = {kSeats, kSeats};
}

void TRAINING_guru_setup() {
    const int slot = curGame;
    const int rowInGame = trainingSplit ? slot : curPlayer;
    CDMUSIC_pause(slot);
    TRAINEE_setup(slot, savedCharacters[rowInGame]);
    GUIDE_setup(slot);
    LESSON_build_scene(slot);
    SOUND_set_listener(cardOfSeat(slot), curPlayer);
    game_mode[slot] = GameMode::Lesson;
}

void GURU_process() {
    const int slot = curGame;
    ARENA_spin_objects(slot);
    TRAINEE_update(slot, GUIDE_teach(slot));
    BULLET_update(curPlayer);
    VIEW_update(curPlayer);
    VIEW_apply(curPlayer);
    GUIDE_finish_pass(slot);
    if (everyoneHasFinished(slot)) TRAINING_end(slot);
}

}  // namespace vk7
