#include "pod.h"

#include "../scene/fresh_messages.h"
#include "ctrl.h"
#include "exp.h"
#include "games/KORVA/play/cart.h"
#include "games/KORVA/play/damage_bars.h"
#include "games/KORVA/play/gun.h"
#include "games/KORVA/play/icons.h"
#include "games/KORVA/play/track_display.h"
#include "games/KORVA/scene/bitmap_text.h"
#include "games/KORVA/scene/caption.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/graphics.h"
#include "games/KORVA/scene/messages.h"
#include "games/KORVA/scene/play_displays.h"
#include "games/KORVA/scene/sound.h"
#include "games/KORVA/scene/timing.h"
#include "games/KORVA/scene/views.h"
#include "games/KORVA/shell/main_loop.h"
#include "games/KORVA/shows/attract.h"
#include "games/KORVA/shows/attract_message.h"
#include "games/KORVA/shows/credits.h"
#include "games/KORVA/shows/demo.h"
#include "games/KORVA/shows/flics.h"
#include "games/KORVA/shows/headsets.h"
#include "games/KORVA/shows/hiscore_show.h"
#include "games/KORVA/shows/play_start.h"
#include "games/KORVA/shows/stats.h"
#include "games/KORVA/shows/title.h"
#include "games/KORVA/shows/tutorial.h"
#include "games/KORVA/shows/weeman.h"
#include "pc/memory.h"
#include "pc/timing.h"
#include "pix.h"

namespace korva {
namespace {

constexpr std::uint32_t kPassMilliseconds = 10;

// Beyond what FreshGame puts back: the modules above the core, whose state the main loop's passes change.
void clearScene() {
    OBJ_reset_ids();
    priority_count = 0;
    texanim_active_count = light2_active_count = 0;
    clearMessageWindows();
    status_screen_on = 0;
    background_colour.fill(kClearColourAtStart);
    background_target = {};
    TIME_restart();
    view_rec = {};
    view_game = view_cart = {};
    trackside_distance = trackside_closest = {};
    demo_track = demo_step = {};
    current_camera = nullptr;
    current_camera_id = -1;
    camera_timer = 0;
    camera_swap_cart = followed_game = 0;
    score_digits = {};
    score_shown = {};
    time_digits = {};
    time_shown = {};
    text_slot = {};
    text_pos = {};
    text_count = {};
    text_wheel = {};
    text_speed.fill(1);
    caption_time = {};
    sound_fade_rate = sound_fade_level = {1, 1};
    sound_ambient_stage.fill(-1);
}

void clearPlay() {
    hit_cry = {};
    idle_time = player_sound_end = {};
    player_sound_slot.fill(kNoSound);
    first_stage_obj = {};
    for (SceneList& list : scene_lists) list.reset();
    damage_bar = {};
    damage_bar_owner = {};
    shield_icon = power_icon = {};
    aim_kind = {};
    aim_id = {};
    sight_obj = {};
}

void clearAttract() {
    attract_mode = {};
    attract_mode_run.fill(-1);
    attract_step = attract_leave = {};
    rest_position = {};
    title_mode = {};
    title_mode_run.fill(-1);
    title_waypoint = {};
    title_model = title_logo = {};
    message_colour_mode = {};
    message_state.fill(kMessageRebuild);
    message_slots = {};
    hi_show_mode = {};
    hi_show_run.fill(-1);
    hi_page_first = roll_page = roll_page_count = {};
    hi_show_timer = {};
    demo_state.fill(kDemoRiding);
    demo_count = {};
    demo_shot_wait = {};
    flic_playing = flic_count = flic_current = 0;
    flic_next_cue = {};
    flic_info = {};
    flic_frame_obj = {};
}

void clearShows() {
    clearAttract();
    start_flash = {};
    credits_saved = credits_shown = {};
    credit_shown_time = {};
    free_play_shown = {};
    credit_take_time = 0;
    start_light = {};
    brightness = {};
    tutorial_timer = {};
    tutorial_step = tutorial_prompt = text_shown = {};
    weeman = {};
    weeman_pose = {};
    stats_games = stats_free_games = run_games = run_free_games = {};
    stats_showing = 0;
    end_letters = {};
    end_state = {};
    end_timer = {};
    end_colour = {};
    roll_countdown.fill(kShowingsBetweenCredits);
}

// The stopwatches read the master clock, which is the format card's once CTRL is open.
void restartTimers() {
    run_timer() = QrcTimer(0, COUNT_UP, RUNNING);
    for (auto* timers : {&attract_timers(), &title_timers(), &demo_timers()}) timers->fill(QrcTimer());
    brightness_timers().fill(QrcTimer(0, COUNT_DOWN, STOPPED));
}

}  // namespace

Pod::Pod() {
    clearScene();
    clearPlay();
    clearShows();
    for (const char* path : {"config.qrc", "system"}) pc.install(path);
    EXP_Open(EXP_VERSION);
    CTRL_Open(CTRL_VERSION);
    PIX_Open(PIX_VERSION);
    restartTimers();
    pod_games = 2;
    channel_mask = 3;
    GRAPH_init();
    pc.takeOutput();
}

Pod::~Pod() {
    PIX_Close();
    CTRL_Close();
    EXP_Close();
}

// At least one pass, and as many more as the time allows: a pass also takes the boards' time.
void Pod::run(float seconds) {
    const float end = run_timer().time() + seconds;
    do {
        pc::delay(kPassMilliseconds);
        GAME_pass();
    } while (run_timer().time() < end);
}

float Pod::secondsUntil(const std::function<bool()>& done, float limit) {
    const float start = run_timer().time();
    while (!done()) {
        if (run_timer().time() - start > limit) {
            ADD_FAILURE() << "not done after " << limit << " s";
            break;
        }
        run(0);
    }
    return run_timer().time() - start;
}

std::string Pod::textAt(int column, int row, int count) {
    constexpr std::uint32_t kTextMemory = 0xB8000, kRowBytes = 160;
    std::string text;
    for (int i = 0; i < count; ++i)
        text += static_cast<char>(pc::peek16(kTextMemory + row * kRowBytes + (column + i) * 2));
    return text;
}

void Pod::tap(int seat, Button button) {
    hold(seat, button, true);
    run(0.2f);
    hold(seat, button, false);
    run(0.2f);
}

}  // namespace korva
