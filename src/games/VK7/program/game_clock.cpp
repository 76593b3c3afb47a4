#include "games/VK7/program/game_clock.h"

#include <algorithm>

#include "games/VK7/core/controls.h"
#include "games/VK7/core/link.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/program/netgame.h"
#include "games/VK7/scene/music.h"
#include "games/VK7/scene/overlays.h"
#include "games/VK7/scene/sound.h"
#include "games/VK7/scene/view.h"
#include "games/VK7/shows/score_display.h"

namespace vk7 {
namespace {

// All in seconds.
constexpr int kLessonAllowance = 90;  // a beginner has spent this much of his time with the guide
constexpr int kShortestGame = 90;
constexpr float kBeginnerIntro = 30, kAdvancedIntro = 25;
constexpr float kTriggerDeadTime = 1;  // so that the press that ended the last mode doesn't skip the intro
constexpr int kWarningTime = 10;
constexpr int kSlaveWarningTime = 11;  // its game ends as the clock reaches 0, a second before the master's

PerSeat<bool> wantsToStart{};
PerSlot<int> secondHandled{};

bool everyoneWantsToStart(int slot) {
    return !isFourPlayerGame() && std::ranges::all_of(seatsOf(slot), [](int seat) { return wantsToStart[seat]; });
}

void beginPlay(int slot) {
    playStarted[slot] = true;
    for (const int seat : seatsOf(slot)) {
        sightObject[seat].addTo(windowView[seat]);
        CDMUSIC_play(seat, gameMusic[seat]);
    }
    for (const int row : rowsOf(slot)) VIEW_set_mode(ViewMode::JoinPlay, row);
}

void onNewSecond(int slot) {
    const int left = gameTimeLeft[slot];
    if (left == (runsTheGame() ? kWarningTime : kSlaveWarningTime)) {
        SOUND_game_2d(slot, Sound::TenSecondsLeft, volumes[Volume::Announcement]);
    }
    if (left == 0) CDMUSIC_fade(isSharedGame() ? CTRL_ALL_PLAYERS : maskOfSeat(slot), 1);
    if (left < 0) {
        gameTimeLeft[slot] = 0;
        game_mode[slot] = GameMode::GameEnd;
    }
}

}  // namespace

void GAME_set_clock(int slot) {
    const bool advanced = advancedGame[slot];
    gameTimeLeft[slot] = std::max(kShortestGame, advanced ? gameSeconds : gameSeconds - kLessonAllowance);
    secondHandled[slot] = gameTimeLeft[slot];
    secondFraction[slot] = 0;

    introLength[slot] = advanced ? kAdvancedIntro : kBeginnerIntro;
    introClock[slot] = 0;
    playStarted[slot] = false;
    for (const int seat : seatsOf(slot)) wantsToStart[seat] = false;
}

bool GAME_in_intro(int slot) { return introClock[slot] < introLength[slot]; }

void GAME_run_intro(int slot) {
    for (const int seat : seatsOf(slot)) {
        if (introClock[slot] >= kTriggerDeadTime && triggerDown(seat)) wantsToStart[seat] = true;
        joy[seat].buttons = 0;
        PLAYER_set_heading(rowOfSeat(seat));
    }
    playStarted[slot] = false;
    NETGAME_send_clock(slot);

    introClock[slot] = everyoneWantsToStart(slot) ? introLength[slot] : introClock[slot] + frameTime;
    if (!GAME_in_intro(slot)) beginPlay(slot);
}

void GAME_tick_clock(int slot) {
    if (demoRunning[slot]) return;

    secondFraction[slot] += frameTime;
    NETGAME_send_clock(slot);
    if (secondFraction[slot] > 1) {
        secondFraction[slot] = 0;
        if (runsTheGame()) --gameTimeLeft[slot];
    }
    if (gameTimeLeft[slot] != secondHandled[slot]) {
        secondHandled[slot] = gameTimeLeft[slot];
        onNewSecond(slot);
    }
    HUD_show_time(slot);
}

}  // namespace vk7
