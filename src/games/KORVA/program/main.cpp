// KORVA, the track ride: start-up, from the DOS prompt to the first pass of the main loop.

#include <span>

#include "games/KORVA/core/fatal.h"
#include "games/KORVA/core/game.h"
#include "games/KORVA/core/link.h"
#include "games/KORVA/core/options.h"
#include "games/KORVA/core/track_files.h"
#include "games/KORVA/defs/files.h"
#include "games/KORVA/defs/world.h"
#include "games/KORVA/play/baddies.h"
#include "games/KORVA/play/gun.h"
#include "games/KORVA/play/ride_outside.h"
#include "games/KORVA/play/shrapnel.h"
#include "games/KORVA/play/track_display.h"
#include "games/KORVA/program/ride_hooks.h"
#include "games/KORVA/scene/animation.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/free_memory.h"
#include "games/KORVA/scene/loading.h"
#include "games/KORVA/scene/messages.h"
#include "games/KORVA/scene/play_displays.h"
#include "games/KORVA/scene/resources.h"
#include "games/KORVA/scene/screens.h"
#include "games/KORVA/scene/sound.h"
#include "games/KORVA/scene/views.h"
#include "games/KORVA/shell/exit.h"
#include "games/KORVA/shell/input.h"
#include "games/KORVA/shell/libraries.h"
#include "games/KORVA/shell/link.h"
#include "games/KORVA/shell/main_loop.h"
#include "games/KORVA/shell/switches.h"
#include "games/KORVA/shows/attract.h"
#include "games/KORVA/shows/credits.h"
#include "games/KORVA/shows/demo.h"
#include "games/KORVA/shows/flics.h"
#include "games/KORVA/shows/hiscores.h"
#include "games/KORVA/shows/own_frames.h"
#include "games/KORVA/shows/settings.h"
#include "games/KORVA/shows/stats.h"
#include "misc.h"
#include "pix.h"
#include "qrcversion.h"
#include "txt.h"

namespace korva {
namespace {

constexpr auto kMarkers = qrc::Markers::program("KORVA experience v01.00.11");
constexpr INT16 kCameraSections = 10;  // ahead and behind, where a pod's riders see 8 and 5

void showCreditColumns() {
    if (console_type != 0) return;
    one_credit_column = 0;
    TXT_SetAttr(TXT_CYAN);
    TXT_PrintAt(19, 29, ": TWO");
    TXT_SetAttr(TXT_LIGHT_CYAN);
}

void stopRunTimer() {
    QrcTimer& timer = run_timer();
    timer.direction(COUNT_UP);
    timer.state(STOPPED);
    timer.time(0);
}

void loadingLine(std::string_view text) { MSG_print_loading("%s", text); }

void loadTrack() {
    const TrackHooks hooks{.loadModel = PIX_LoadModel, .errorText = PIX_GetErrorText, .loadingLine = loadingLine};
    if (const LoadFault fault = TRACK_load_all(kTrackListFile, hooks); !fault.empty()) GAME_exit_error("%s", fault);
}

void loadData() {
    OBJ_reset_ids();
    BITMAP_load_file(kBitmapFile);
    LOAD_screen_show();
    TEX_load_file(kTextureFile);
    MODEL_load_file(kModelFile);
    if (flics_on) {
        FLIC_load_list(kFlicListFile);
        FLIC_check_buffer();
    }
    loadTrack();
    SOUND_load_script(kSoundScriptFile);
    SOUND_load_volumes(kVolumesFile);
    TEXANIM_load_file(kTexanimFile);
    LIGHT2_load_file(kLight2File);
    ANIM_load_all();
    SHRAP_clear_lists();
    OBJ_clear_all();
}

void prepareTheGames() {
    LOAD_screen_hide();
    OPER_settings_screen();
    STATS_load();
    if (networked && link_wait) NETGAME_wait_link();
    if (networked && is_master && !camera_build) hiscore_rows_to_send = kHiscoreRows;
    STATUS_screen();
    AUDIO_set_switch(AudioRoute::Headsets);
    first_game = is_master ? 0 : 2;
    if (camera_build) sections_ahead = sections_behind = kCameraSections;
    BADDY_join_ride();
}

// What the ride shows and where it is seen from.
void connectRide() {
    ride_outside.showScore = [](int game, int slot) { SCORE_update(game, slot); };
    ride_outside.showTime = [](int game, int slot) { TIME_update(game, slot); };
    ride_outside.eyeOf = [](int game) { return VIEW_eye(UINT16(game)); };
    demo_ride = {DEMO_reset, demo_mode, DEMO_process};
}

// What the ride and the gun tell the other pod.
void connectLink() {
    ride_outside.sendCart = [](int game, int slot) { NETGAME_send_cart(game, slot); };
    gun_outside.sendHit = [](int game, int slot, INT16 kind, INT32 id, QRCVEC at) {
        NETGAME_send_hit(game, slot, kind, id, at);
    };
    gun_outside.sendMiss = [](int game, int slot, QRCVEC end) { NETGAME_send_miss(game, slot, end); };
}

[[noreturn]] void run(std::span<char*> arguments) {
    kMarkers.keep();
    GAME_take_exits();
    connectRide();
    connectLink();
    show_free_memory = MEM_show_free;
    operator_keys = KEY_process;
    RIDE_connect_sound_and_figures();
    RIDE_connect_guns_effects_and_weemen();
    read_keys_and_sticks = [] {
        KEY_process();
        INPUT_joystick();
    };
    GAME_open_experience_frame(arguments);
    SWITCH_read_all(arguments);
    TXT_SetMode(TXT_MODE_80X50);
    TXT_ClearScreen();
    LOAD_read_time();
    STARTUP_screen();
    status_screen_on = 0;
    stopRunTimer();

    GAME_open_libraries();
    showCreditColumns();
    run_timer().state(RUNNING);
    loadData();
    LOAD_write_time();
    if (sound_list) SOUND_list();
    prepareTheGames();
    GAME_main_loop();
}

}  // namespace
}  // namespace korva

int programMain(int argc, char* argv[]) { korva::run(std::span(argv, argc)); }
