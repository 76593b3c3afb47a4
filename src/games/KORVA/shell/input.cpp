#include "games/KORVA/shell/input.h"

#include "ctrl.h"
#include "games/KORVA/core/input.h"
#include "games/KORVA/core/link.h"
#include "games/KORVA/core/options.h"
#include "games/KORVA/scene/messages.h"
#include "trk.h"
#include "txt.h"

namespace korva {
namespace {

// Sensors of the tracking library, by seat: the SV console has a head each, the others a head and a hand.
constexpr UINT32 kSvHead[kSeats] = {1, 2};
constexpr UINT32 kHead[kSeats] = {1, 4};
constexpr UINT32 kHand[kSeats] = {2, 8};

constexpr INT8 kForward = 127;
constexpr INT8 kBackward = -127;

void readSensors(int seat) {
    const int game = gameOfSeat(seat);
    if (console_type == TRK_CONSOLE_SV) {
        TRK_GetTrackerRecord(kSvHead[seat], &head_tracker[game]);
    } else {
        TRK_GetTrackerRecord(kHead[seat], &head_tracker[game]);
        TRK_GetTrackerRecord(kHand[seat], &hand_tracker[game]);
    }
    head_tracker[game].rl = -head_tracker[game].rl;
}

void readJoysticks(int seat) {
    const UINT32 player = playerMaskOf(seat);
    auto& joysticks = joy_input[gameOfSeat(seat)];
    auto& raw = joy_raw_buttons[gameOfSeat(seat)];
    if (console_type == TRK_CONSOLE_SV) {
        CTRL_GetJoystick(player, CTRL_JOYSTICK2, &joysticks[0]);
        CTRL_GetJoystick(player, CTRL_JOYSTICK1, &joysticks[1]);
        raw = {joysticks[0].buttons, joysticks[1].buttons};
        if (joysticks[0].buttons & CTRL_JOY_TOP) joysticks[0].buttons = CTRL_JOY_TRIGGER;
        return;
    }
    // The stand-up console's stick has buttons only: the top button drives forward.
    CTRL_GetJoystick(player, CTRL_JOYSTICK3, &joysticks[0]);
    raw[0] = joysticks[0].buttons;
    joysticks[0].yval = joysticks[0].buttons & CTRL_JOY_TOP ? kForward : kBackward;
}

// The trigger counts in the pass in which it went down only.
void takeTriggerEdge(int game) {
    CTRLJOYDATA& stick = joy_input[game][0];
    if ((stick.buttons & CTRL_JOY_TRIGGER) && (joy_last[game].buttons & CTRL_JOY_TRIGGER)) {
        stick.buttons = 0;
    } else {
        joy_last[game] = stick;
    }
}

void printStick(int seat, bool withY) {
    const int game = gameOfSeat(seat);
    const UINT32 column = seat == 0 ? 1 : 41;
    TXT_PrintAt(column, 18, "Joy X = %-4d", joy_input[game][0].xval);
    if (withY) TXT_PrintAt(column + 17, 18, "Joy Y = %-4d", joy_input[game][0].yval);
}

}  // namespace

void INPUT_read_trackers() {
    if (tracker_reset) head_tracker[first_game] = head_tracker[first_game + 1] = kStartPose;
    if (!keyboard_mode) {
        for (int seat = 0; seat < (single_channel ? 1 : kSeats); ++seat) readSensors(seat);
    }
    for (int game = first_game; networked && game < first_game + pod_games; ++game) {
        if (game_mode[game] == GameMode::Play) NETGAME_send_head(game);
    }
    tracker_reset = 0;
}

void INPUT_joystick() {
    for (int seat = 0; seat < (single_channel ? 1 : kSeats); ++seat) {
        const int game = gameOfSeat(seat);
        const CTRLJOYDATA kept = joy_input[game][0];
        readJoysticks(seat);
        if (keyboard_mode) {
            joy_input[game][0].xval = kept.xval;
            joy_input[game][0].yval = kept.yval;
        }
        takeTriggerEdge(game);
        if (!keyboard_mode && status_screen_on) printStick(seat, true);
    }
}

void INPUT_print_stick(int seat, bool withY) { printStick(seat, withY); }

}  // namespace korva
