#include "games/KORVA/shows/credits.h"

#include <array>

#include "ctrl.h"
#include "exp.h"
#include "games/KORVA/core/atoms.h"
#include "games/KORVA/core/link.h"
#include "games/KORVA/core/options.h"
#include "games/KORVA/scene/sound.h"
#include "games/KORVA/shows/attract.h"
#include "pc/runtime.h"
#include "txt.h"

namespace korva {
namespace {

constexpr FLOAT32 kCreditInterval = 0.5f;  // seconds between two credits taken, and between two announced
constexpr FLOAT32 kAutoStartAfter = 120;   // seconds of unattended attract
constexpr int kAutoStartOdds = 100;        // a start in so many passes
constexpr FLOAT32 kStartLockSeconds = 1;
constexpr UINT32 kFreePlayModes = ~UINT32{EXP_CREDIT_DEVICE | EXP_CREDIT_KEYBOARD};
constexpr UINT32 kRow = 24;

FLOAT32 now() { return run_timer().time(); }

// The other pod follows this pod's seats into free play and out of it.
void tellCreditMode(INT32 freePlay) {
    if (networked) NETGAME_send_command(kCommandCreditMode, 0, freePlay, 0);
}

void leaveFreePlay(int seat) {
    if (credits[seat] >= 0) return;
    tellCreditMode(0);
    credits[seat] = credits_saved[seat];
}

UINT32 pendingRequest(int seat) { return start_request[gameOfSeat(seat)] & ~kRequestOpen; }

void setLight(std::size_t entry, UINT32 player, UINT32 light, UINT32 state) {
    if (start_light[entry] == state) return;
    start_light[entry] = state;
    CTRL_SetLights(player, light, state);
}

// Two columns: each seat has both lights on its own board, one for each kind of start.
void lightOwnBoard(int seat) {
    UINT32 alone = CTRL_OFF, together = CTRL_OFF;
    switch (pendingRequest(seat)) {
        case kStartAlone & ~kRequestOpen: alone = CTRL_ON; break;
        case kStartTogether & ~kRequestOpen: together = CTRL_ON; break;
        default:
            if (credits[seat] != 0) alone = together = CTRL_FLASH;
    }
    setLight(seat * 2, playerMaskOf(seat), CTRL_LIGHT1, alone);
    setLight(seat * 2 + 1, playerMaskOf(seat), CTRL_LIGHT2, together);
    start_flash[gameOfSeat(seat)] = alone == CTRL_FLASH || together == CTRL_FLASH;
}

// One column: one coin mechanism, and the lights of both seats on the first board.
void lightFirstBoard(int seat) {
    UINT32 state = CTRL_OFF;
    if (pendingRequest(seat) != 0) {
        state = CTRL_ON;
    } else if (credits[0] != 0) {
        state = CTRL_FLASH;
    }
    setLight(seat, playerMaskOf(0), seat == 0 ? CTRL_LIGHT1 : CTRL_LIGHT2, state);
    start_flash[gameOfSeat(seat)] = state == CTRL_FLASH;
}

void announceCredit(int seat) {
    CREDIT_show(seat);
    if (one_credit_column) {
        for (int card = 0; card < kSeats; ++card)
            SOUND_start(static_cast<UINT8>(card), sound::kCoin, kAnyVoice, kLoudest);
    } else {
        SOUND_start(static_cast<UINT8>(seat), sound::kCoin, kAnyVoice, kLoudest);
    }
}

void requestStart(int seat, int payer) {
    const int game = gameOfSeat(seat);
    attract_mode[game] |= kAttractStart;
    start_request[game] = kStartAlone;
    start_lock = kStartLockSeconds;
    if (credits[payer] > 0) credits[payer] -= 1;
    CREDIT_show(payer);
}

bool mayStart(int seat, int payer) {
    return credits[payer] != 0 && start_lock <= 0 && start_request[gameOfSeat(seat)] == 0;
}

UINT32 buttonsOf(int seat) {
    UINT32 buttons = 0;
    CTRL_GetButton(playerMaskOf(seat), &buttons);
    return buttons;
}

void startByThemselves() {
    if (auto_play_time <= kAutoStartAfter) return;
    for (int seat = 0; seat < (single_channel ? 1 : kSeats); ++seat) {
        if (pc::rand() % kAutoStartOdds >= 1) continue;
        attract_mode[gameOfSeat(seat)] |= kAttractStart;
        start_request[gameOfSeat(seat)] = kStartAlone;
    }
}

}  // namespace

void CREDIT_show(int seat) {
    const bool freePlay = credits[seat] < 0;
    if (one_credit_column) {
        if (freePlay) return TXT_PrintAt(1, kRow, "Freeplay       ");
        return TXT_PrintAt(1, kRow, "Credits = %d   ", credits[seat]);
    }
    const UINT32 column = seat == 0 ? 1 : 41;
    if (freePlay) return TXT_PrintAt(column, kRow, "Freeplay P%d      ", seat + 1);
    TXT_PrintAt(column, kRow, "Credit(%d) = %d   ", seat, credits[seat]);
}

void CREDIT_count_up(int seat) {
    if (credits_shown[seat] == credits[seat]) return;
    if (credits[seat] < 0) {
        if (free_play_shown[seat] == 0) CREDIT_show(seat);
        free_play_shown[seat] = 1;
        return;
    }
    free_play_shown[seat] = 0;
    if (credits_shown[seat] > credits[seat]) {
        credits_shown[seat] = credits[seat];
        return;
    }
    if (now() > credit_shown_time[seat] + kCreditInterval) {
        credits_shown[seat] += 1;
        credit_shown_time[seat] = now();
        announceCredit(seat);
    }
}

void CREDIT_take(int seat) {
    const UINT32 player = playerMaskOf(seat);
    CREDIT_count_up(seat);
    if (EXP_GetCredit(player) != 1) {
        leaveFreePlay(seat);
        return;
    }
    UINT32 mode = 0;
    EXP_GetCreditMode(player, &mode);
    if ((mode & kFreePlayModes) != 0) {
        if (credits[seat] >= 0) {
            credits_saved[seat] = credits[seat];
            tellCreditMode(1);
        }
        credits[seat] = -1;
        return;
    }
    leaveFreePlay(seat);
    if (credit_take_time != 0 && now() < credit_take_time + kCreditInterval) return;
    if (EXP_RemoveCredit(player) == 1) credits[seat] += 1;
    credit_take_time = now();
}

void CREDIT_process(int seat) {
    if (one_credit_column) {
        if (seat == 0) CREDIT_take(0);
        if (seat == 0 || !single_channel) lightFirstBoard(seat);
        return;
    }
    if (seat == 1 && single_channel) return;
    CREDIT_take(seat);
    lightOwnBoard(seat);
}

void START_check_buttons() {
    if (auto_play) return startByThemselves();
    if (one_credit_column) {
        const UINT32 buttons = buttonsOf(0);
        if ((buttons & CTRL_BUTTON1) && mayStart(0, 0)) requestStart(0, 0);
        if (!single_channel && (buttons & CTRL_BUTTON2) && mayStart(1, 0)) requestStart(1, 0);
        return;
    }
    for (int seat = 0; seat < (single_channel ? 1 : kSeats); ++seat) {
        if ((buttonsOf(seat) & (CTRL_BUTTON1 | CTRL_BUTTON2)) && mayStart(seat, seat)) requestStart(seat, seat);
    }
}

}  // namespace korva
