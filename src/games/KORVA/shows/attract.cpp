#include "games/KORVA/shows/attract.h"

#include <cmath>

#include "games/KORVA/core/input.h"
#include "games/KORVA/core/options.h"
#include "games/KORVA/scene/messages.h"
#include "games/KORVA/shows/attract_message.h"
#include "games/KORVA/shows/credits.h"
#include "games/KORVA/shows/flics.h"
#include "games/KORVA/shows/headsets.h"
#include "games/KORVA/shows/hiscore_show.h"
#include "games/KORVA/shows/hiscores.h"
#include "games/KORVA/shows/title.h"

namespace korva {
namespace {

constexpr FLOAT32 kDarkAfter = 180;     // seconds of attract
constexpr FLOAT32 kWakeDistance = 100;  // of the head from where it rested, in tracker units

std::array<FLOAT32, 3> headOf(int game) {
    const TRKREC& head = head_tracker[game];
    return {head.x, head.y, head.z};
}

FLOAT32 distance(const std::array<FLOAT32, 3>& a, const std::array<FLOAT32, 3>& b) {
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

void goDark(int game, int seat) {
    if (!HEADSET_set_brightness(seat, backlight.off)) return;
    HEADSET_print(seat);
    rest_position[seat] = headOf(game);
    const int other = seat ^ 1;
    if (brightness[other] == backlight.off) {
        HI_save();
        MSG_print("Saving scores");
    }
}

// Strike on waking, the game's level after the strike's hold, dark after three minutes without a rider.
void cycleBacklight(int game) {
    const int seat = seatOf(game);
    if (brightness[seat] == backlight.strike) {
        if (brightness_timers()[seat].time() >= 0) return;
        HEADSET_set_brightness(seat, backlight.game);
        HEADSET_print(seat);
    } else if (brightness[seat] > backlight.off) {
        if (attract_timers()[game].time() > kDarkAfter) goDark(game, seat);
    } else if (distance(headOf(game), rest_position[seat]) > kWakeDistance) {
        if (HEADSET_strike(seat)) attract_timers()[game].time(0);
        HEADSET_print(seat);
    }
}

struct Presentation {
    void (*enter)(int game);
    void (*pass)(int game);
    INT16 colourMode;  // of the flying message over it
};

void demoEnter(int game) {
    if (demo_ride.enter) return demo_ride.enter(game);
    ATTRACT_next(game);  // no ride to show: the sequence goes on
}

void demoPass(int game) {
    if (demo_ride.pass) return demo_ride.pass(game);
    ATTRACT_next(game);
}

void hiScoresPass(int game) { HI_attract_process(game); }

void showFlic(int game) {
    if (attract_mode_run[game] == kAttractFlic) return FLIC_process(game);
    attract_mode_run[game] = kAttractFlic;
    FLIC_start(game);
}

void showPresentation(int game) {
    const UINT16 show = attract_mode[game];
    if (show == kAttractFlic) return showFlic(game);
    static constexpr Presentation kPresentations[] = {
        {TITLE_init, TITLE_process, 0}, {HI_attract_init, hiScoresPass, 0}, {demoEnter, demoPass, 1}};
    if (show >= std::size(kPresentations)) {
        MSG_print("Invalid switch in ATTRACT_process()");
        return;
    }
    const Presentation& presentation = kPresentations[show];
    if (attract_mode_run[game] != static_cast<INT16>(show)) {
        presentation.enter(game);
        message_colour_mode[game] = presentation.colourMode;
    } else {
        presentation.pass(game);
    }
    attract_mode_run[game] = static_cast<INT16>(show);
}

void leaveForWaiting(int game) {
    ATTRACT_message_free(game);
    attract_leave[game] = 0;
    game_mode[game] = GameMode::Waiting;
    if (camera_build) return;
    const int seat = seatOf(game);
    if (brightness[seat] == backlight.game) return;
    HEADSET_strike(seat);
    HEADSET_print(seat);
}

}  // namespace

PerGame<QrcTimer>& attract_timers() {
    static PerGame<QrcTimer> timers{QrcTimer(), QrcTimer(), QrcTimer(), QrcTimer()};
    return timers;
}

void ATTRACT_restart_timer(QrcTimer& timer) {
    timer.direction(COUNT_UP);
    timer.state(STOPPED);
    timer.time(0);
    timer.state(RUNNING);
}

void ATTRACT_next(int game) {
    attract_step[game] = static_cast<INT16>((attract_step[game] + 1) % kAttractSteps);
    attract_mode[game] = kAttractSequence[attract_step[game]];
}

void ATTRACT_reset(int game) {
    if (demo_ride.reset) demo_ride.reset(game);
    attract_step[game] = 0;
    attract_mode[game] = kAttractTitle;
    attract_leave[game] = 0;
    attract_mode_run[game] = -1;
    ATTRACT_message_reset(game);
    ATTRACT_restart_timer(attract_timers()[game]);
    rest_position[seatOf(game)] = headOf(game);
    if (game_mode[first_game + 1] != GameMode::Play || camera_build) AUDIO_set_switch(AudioRoute::FirstOnSpeaker);
}

void ATTRACT_process(int game) {
    wait_time[game] -= frame_time;
    if (game_mode[game] != mode_entered[game]) ATTRACT_reset(game);
    if (!camera_build) {
        cycleBacklight(game);
        START_check_buttons();
        ATTRACT_message(game);
    }

    const int other = otherGameOf(game);
    if (attract_mode[game] & kAttractStart) {
        attract_leave[game] = 1;
        if (game_mode[other] == GameMode::Attract) attract_mode[other] |= kAttractRestart;
    }
    const bool restart = (attract_mode[game] & kAttractRestart) != 0;
    if (restart) attract_leave[game] = 1;
    attract_mode[game] &= ~(kAttractStart | kAttractRestart);

    showPresentation(game);
    if (restart) {
        attract_mode[game] |= kAttractRestart;
        ATTRACT_message_free(game);
        attract_leave[game] = 0;
    } else if (attract_leave[game]) {
        leaveForWaiting(game);
    }
}

}  // namespace korva
