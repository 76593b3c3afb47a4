#include <algorithm>
#include <numbers>
#include <span>

#include "cd.h"
#include "ctrl.h"
#include "exp.h"
#include "games/KORVA/core/cart.h"
#include "games/KORVA/core/fatal.h"
#include "games/KORVA/core/input.h"
#include "games/KORVA/core/options.h"
#include "games/KORVA/core/world.h"
#include "games/KORVA/scene/free_memory.h"
#include "games/KORVA/scene/messages.h"
#include "games/KORVA/scene/screens.h"
#include "games/KORVA/scene/sound.h"
#include "games/KORVA/scene/timing.h"
#include "games/KORVA/scene/views.h"
#include "games/KORVA/shell/input.h"
#include "games/KORVA/shows/stats.h"
#include "misc.h"
#include "net.h"
#include "pix.h"
#include "snd.h"
#include "stat.h"
#include "trk.h"
#include "txt.h"

namespace korva {
namespace {

constexpr FLOAT32 kHeadStep = 0.12566371f;  // radians a key
constexpr FLOAT32 kGammaStep = 0.1f;
constexpr FLOAT32 kHighestGamma = 10;
constexpr INT8 kStickStep = 10;
constexpr INT8 kStickReach = 120;
constexpr FLOAT32 kViewStep = 100;  // world units a key

int keySeat = 0;  // the seat that the operator has chosen
int keyGame() { return gameOfSeat(keySeat); }

void turnHead(FLOAT32 TRKREC::*angle, FLOAT32 step) {
    constexpr FLOAT32 pi = std::numbers::pi_v<FLOAT32>;
    FLOAT32& value = head_tracker[keyGame()].*angle;
    value += step;
    if (value > pi) value -= 2 * pi;
    if (value < -pi) value += 2 * pi;
}

void togglePause() {
    paused = !paused;
    if (!paused) TIME_skip_pause();
}

void toggleFreeTime() {
    free_time = !free_time;
    if (free_time) return MSG_print("FreeTime enabled");
    MSG_print("FreeTime disabled");
}

void stepGamma(FLOAT32 step) {
    if (step > 0 ? gamma >= kHighestGamma : gamma <= 0) return;
    gamma = std::clamp(gamma + step, 0.0f, kHighestGamma);  // steps of a tenth need not land on either end exactly
    MSG_print("Gamma = %lf", static_cast<double>(gamma));
    PIX_SetGammaCorrection(channel_mask, gamma);
}

void showVersions() {
    MSG_print("Library Versions :");
    MSG_print("KORVA: v%s", kExperienceVersion);
    MSG_print("CD   : v%s", CD_VERSION);
    MSG_print("CTRL : v%s", CTRL_VERSION);
    MSG_print("EXP  : v%s", EXP_VERSION);
    MSG_print("MISC : v%s", MISC_VERSION);
    MSG_print("NET  : v%s    id = %d %d %d %d %d %d", NET_VERSION, node_id[0], node_id[1], node_id[2], node_id[3],
              node_id[4], node_id[5]);
    MSG_print("PIX  : v%s", PIX_VERSION);
    MSG_print("SND  : v%s", SND_VERSION);
    MSG_print("STAT : v%s", STAT_VERSION);
    MSG_print("TRK  : v%s", TRK_VERSION);
}

void stepStartLevel(int step) {
    const INT32 level = start_level + step;
    if (level < 0 || level > last_ride_stage) return;
    start_level = level;
    TXT_PrintAt(1, 26, "Start Level : %-2d", start_level);
}

void moveStick(INT8 CTRLJOYDATA::*axis, int step, bool withY) {
    CTRLJOYDATA& stick = joy_input[keyGame()][0];
    INT8& value = stick.*axis;
    if (step > 0 ? value >= kStickReach : value <= -kStickReach) return;
    value = static_cast<INT8>(value + step);
    if (withY) stick.xval = 0;
    if (status_screen_on) INPUT_print_stick(keySeat, withY);
}

bool inPlay(int game) { return game_mode[game] == GameMode::Play && mode_entered[game] == GameMode::Play; }

CART* ownCart() { return inPlay(keyGame()) ? cartOf(keyGame(), keySeat) : nullptr; }

// Ends the ride of the chosen seat's game, or of both the carts that a camera build follows.
void endRide() {
    if (!inPlay(keyGame())) return;
    for (int slot = 0; slot < kCartSlots; ++slot) {
        CART* cart = cartOf(keyGame(), slot);
        if (cart && (camera_build || slot == keySeat)) cart->time_left = 0;
    }
}

void stopCart() {
    if (CART* cart = ownCart()) cart->speed = 0;
}

void showStats() {
    if (show_stats && !stats_showing && !flic_playing) STATS_show();
}

void addMinute() {
    if (CART* cart = ownCart()) cart->time_left += 60;
}

// The operator's views of the chosen game; a camera build's 1 and 2 follow the game's other cart instead.
void chooseView(INT16 kind) {
    const int game = keyGame();
    if (!camera_build) return VIEW_init(UINT16(game), UINT16(kind), INT8(game), game_setup[game].player_slot);
    const auto& slots = game_setup[0].slot;
    const bool bothFollowed = slots[0].mode == CartMode::FollowedRider && slots[1].mode == CartMode::FollowedRider;
    if (kind <= kViewSideLeft && bothFollowed) camera_swap_cart = 1;
}

void moveViewAway(FLOAT32 by) { view_rec[keyGame()].distance += by; }

struct KeyCommand {
    QrcKeyCode key;
    void (*run)();
};

// Any operator may press these.
constexpr KeyCommand kCommands[] = {
    {'?', MEM_show_free},
    {'p', togglePause},
    {'T', toggleFreeTime},
    {'t', toggleFreeTime},
    {'m', [] { PIX_RunDebugger(); }},
    {'g', [] { stepGamma(kGammaStep); }},
    {'G', [] { stepGamma(-kGammaStep); }},
    {'V', showVersions},
    {'s', showStats},
    {F8, endRide},
    {'1', [] { chooseView(kViewSide); }},
    {'2', [] { chooseView(kViewSideLeft); }},
    {'3', [] { chooseView(kViewOrbitNear); }},
    {'4', [] { chooseView(kViewOrbit); }},
    {'5', [] { chooseView(kViewOrbitHigh); }},
    {'6', [] { chooseView(kViewRider); }},
    {'7', [] { chooseView(kViewHeadCamera); }},
};

// Only in keyboard mode, where the keys stand in for a rider.
constexpr KeyCommand kRiderCommands[] = {
    {'=', [] { turnHead(&TRKREC::az, -kHeadStep); }},
    {'-', [] { turnHead(&TRKREC::az, kHeadStep); }},
    {']', [] { turnHead(&TRKREC::el, kHeadStep); }},
    {'[', [] { turnHead(&TRKREC::el, -kHeadStep); }},
    {'+', [] { turnHead(&TRKREC::rl, kHeadStep); }},
    {'_', [] { turnHead(&TRKREC::rl, -kHeadStep); }},
    {'a', [] { stepStartLevel(1); }},
    {'z', [] { stepStartLevel(-1); }},
    {'/', stopCart},
    {'#', addMinute},
    {'{', [] { moveViewAway(-kViewStep); }},
    {'}', [] { moveViewAway(kViewStep); }},
    {UP_ARROW, [] { moveStick(&CTRLJOYDATA::yval, kStickStep, true); }},
    {DOWN_ARROW, [] { moveStick(&CTRLJOYDATA::yval, -kStickStep, true); }},
    {LEFT_ARROW, [] { moveStick(&CTRLJOYDATA::xval, -kStickStep, false); }},
    {RIGHT_ARROW, [] { moveStick(&CTRLJOYDATA::xval, kStickStep, false); }},
};

// While the sound list runs, the arrows of keyboard mode move through it in place of the stick.
constexpr KeyCommand kSoundListCommands[] = {
    {UP_ARROW, [] { ++sound_list_current; }},
    {DOWN_ARROW, [] { --sound_list_current; }},
    {LEFT_ARROW, [] { sound_list_leave = 1; }},
    {RIGHT_ARROW, [] { sound_list_play = 1; }},
};

bool obey(QrcKeyCode key, std::span<const KeyCommand> commands) {
    for (const KeyCommand& command : commands) {
        if (command.key != key) continue;
        command.run();
        return true;
    }
    return false;
}

}  // namespace

void KEY_process() {
    if (EXP_CheckExit()) GAME_exit_error("User break");
    QrcKey key;
    if (!key.getKey()) return;
    if (EXP_StandardKey(key)) {
        if (key.value() == F10) STATUS_screen();
        return;
    }
    keySeat = EXP_GetCurrentPlayer() == 1 ? 0 : 1;
    if (obey(key.value(), kCommands)) return;
    if (!keyboard_mode) return;
    if (sound_list && obey(key.value(), kSoundListCommands)) return;
    obey(key.value(), kRiderCommands);
}

}  // namespace korva
