// The game keeps its state in globals, which the tests of one process share. A fixture built on FreshGame first puts
// back what those tests change, as the program has it before it loads its data, so that no test depends on another.
#pragma once

#include <gtest/gtest.h>

#include "games/KORVA/core/baddy.h"
#include "games/KORVA/core/cart.h"
#include "games/KORVA/core/fatal.h"
#include "games/KORVA/core/figure.h"
#include "games/KORVA/core/game.h"
#include "games/KORVA/core/input.h"
#include "games/KORVA/core/link.h"
#include "games/KORVA/core/options.h"
#include "games/KORVA/core/track_reading.h"

namespace korva {

inline void clearPod() {
    first_game = 0;
    pod_games = 1;
    channel_mask = 1;
    single_channel = 0;
    console_type = 0;
    frame_time = kFrameTimeAtStart;
    paused = frame_rendered = 0;
    auto_play_time = start_lock = 0;
    net_bytes = 0;
    shutDown = nullptr;
    exit_entries = 0;
}

inline void clearGames() {
    game_mode = mode_entered = {};
    current_game = 0;
    game_setup = {};
    start_request = {};
    wait_time = {};
    partner_game.fill(-1);
    credits = {};
    game_carts = {};
    music_delay = tick_time = {};
    hi_entry_active = {};
    pending_game_end = 0;
    hiscore_rows_to_send = 0;
}

inline void clearOptions() {
    camera_build = networked = 0;
    is_master = 1;
    link_established = role_decided = link_wait = 0;
    one_credit_column = joystick_forward = keyboard_mode = 0;
    flics_on = 1;
    free_time = 0;
    show_stats = 1;
    auto_play = sound_list = 0;
    use_last_settings = 1;
    node_id = {};
}

inline void clearInput() {
    head_tracker = hand_tracker = {};
    joy_input = {};
    joy_last = {};
    joy_raw_buttons = {};
    tracker_reset = 1;
    gamma = 2.0f;
    start_level = 0;
}

inline void clearRide() {
    forgetWorld();
    last_ride_stage = tutorial_stage = -1;
    section_counter = 0;
    stage_time = {};
    bonus_time = {};
    carts = {};
    baddy_list = {};
    current_baddy = nullptr;
    used_baddy_id = {};
    used_baddy_count = {};
    for (auto& type : mantype_table) type.reset();
    for (auto& animation : anim_table) animation.reset();
}

inline void clearGame() {
    clearPod();
    clearGames();
    clearOptions();
    clearInput();
    clearRide();
}

class FreshGame : public testing::Test {
protected:
    FreshGame() { clearGame(); }
};

}  // namespace korva
