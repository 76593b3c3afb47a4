// Leaving attract, and the count-down in which a player fits the headset and stands up straight.
#include "games/VK7/core/atoms.h"
#include "games/VK7/core/controls.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/scene/bitmaps.h"
#include "games/VK7/scene/graphics.h"
#include "games/VK7/scene/music.h"
#include "games/VK7/scene/overlays.h"
#include "games/VK7/scene/sound.h"
#include "games/VK7/scene/view.h"
#include "games/VK7/shows/attract.h"
#include "games/VK7/shows/characters.h"
#include "games/VK7/shows/input.h"
#include "games/VK7/shows/link_steps.h"
#include "games/VK7/shows/pregame.h"
#include "games/VK7/shows/seat_lights.h"

namespace vk7 {
namespace {

constexpr float kTimeAfterPress = 0.5f;
constexpr int kLoneDigitOffset = 32;  // left of the middle of the screen

PerRow<bool> standingBy{};  // the row's height has not been taken yet

void wakeSeat(int seat) {
    attract_mode[seat] = AttractMode::Title;
    ATTRACT_leave(seat);
    GFX_clear_views(windowView[seat]);  // a broken link starts again from any part of the pre-game
    demoRunning[seat] = playStarted[seat] = false;

    SOUND_stop_all(cardOfSeat(seat));
    CDMUSIC_fade(maskOfSeat(seat), 1);  // attract may have been fading out
    CDMUSIC_play(seat, Music::Ready);
    players[rowOfSeat(seat)].human = true;
    INPUT_light_headsets(maskOfSeat(seat), true);
}

void showCountdown(int seat) {
    auto& [tens, units] = pregameDigits[seat];
    const int seconds = static_cast<int>(choiceTimer[seat]);
    tens.setPicture(timerDigitBlits[seconds / 10 % 10]);
    units.setPicture(timerDigitBlits[seconds % 10]);
    if (seconds < 10) {
        tens.removeFrom(windowView[seat]);
        units.moveTo(screenCentreX - kLoneDigitOffset, static_cast<int>(units.bitmap.dsty));
    }
    tens.send();
    units.send();
}

void takeHeight(int row) {
    standHeight[row] = headRec[row].z;
    standingBy[row] = false;
}

void finishSeat(int seat) {
    takeHeight(rowOfSeat(seat));
    SOUND_stop_all(cardOfSeat(seat));
    CDMUSIC_pause(seat);
}

void countDown(int seat) {
    INPUT_tracker(rowOfSeat(seat));
    TIME_count_down(choiceTimer[seat]);
    showCountdown(seat);

    if (!standingBy[rowOfSeat(seat)]) return;
    if (!triggerDown(seat) && !autoPlayPresses()) return;
    finishSeat(seat);
    choiceTimer[seat] = kTimeAfterPress;
    PREGAME_show_waiting(seat);
    for (const ARENAOBJ& digit : pregameDigits[seat]) digit.removeFrom(windowView[seat]);
}

void watchOtherPod(bool timeIsUp) {
    for (int row = kSeats; row < kRows; ++row) {
        if (standingBy[row] && (timeIsUp || triggerDown(row))) takeHeight(row);
    }
}

void endCountdown(int slot) {
    for (const int seat : seatsOf(slot)) {
        if (standingBy[rowOfSeat(seat)]) finishSeat(seat);
    }
    if (!isFourPlayerGame()) sendAtom(StepAtom{LinkState::Ready});
    if (!LINK_pass_step(LinkState::Ready)) return;
    PREGAME_overlay_hide(slot);
    game_mode[slot] = GameMode::CharacterSetup;
}

}  // namespace

void PREGAME_enter() {
    for (const int seat : seatsOf(curGame)) wakeSeat(seat);
    for (const int row : rowsOf(curGame)) standingBy[row] = true;
    CHARACTERS_release(curGame);
    VIEW_set_mode(ViewMode::Ready, curPlayer);
    game_mode[curGame] = GameMode::ReadyCountdown;
}

void PREGAME_ready() {
    for (const int seat : seatsOf(curGame)) countDown(seat);
    const bool timeIsUp = PREGAME_time_is_up(curGame);
    if (isFourPlayerGame()) watchOtherPod(timeIsUp);
    if (timeIsUp) endCountdown(curGame);

    for (const int seat : seatsOf(curGame)) {
        VIEW_update(rowOfSeat(seat));
        VIEW_apply(rowOfSeat(seat));
    }
}

}  // namespace vk7
