#include "games/KORVA/shell/main_loop.h"

#include <algorithm>

#include "games/KORVA/core/atoms.h"
#include "games/KORVA/core/cart.h"
#include "games/KORVA/core/link.h"
#include "games/KORVA/core/options.h"
#include "games/KORVA/play/baddies.h"
#include "games/KORVA/play/cart.h"
#include "games/KORVA/play/icons.h"
#include "games/KORVA/play/shrapnel.h"
#include "games/KORVA/scene/caption.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/graphics.h"
#include "games/KORVA/scene/messages.h"
#include "games/KORVA/scene/music.h"
#include "games/KORVA/scene/screens.h"
#include "games/KORVA/scene/sound.h"
#include "games/KORVA/scene/timing.h"
#include "games/KORVA/scene/views.h"
#include "games/KORVA/shell/input.h"
#include "games/KORVA/shell/link.h"
#include "games/KORVA/shows/attract.h"
#include "games/KORVA/shows/credits.h"
#include "games/KORVA/shows/demo.h"
#include "games/KORVA/shows/hiscores.h"
#include "games/KORVA/shows/play_start.h"
#include "games/KORVA/shows/stats.h"
#include "games/KORVA/shows/tutorial.h"
#include "games/KORVA/shows/waiting.h"

namespace korva {
namespace {

constexpr FLOAT32 kMusicDelayCounting = 10;  // a delay above this is not counted down
constexpr FLOAT32 kMusicPlaying = 999;
constexpr FLOAT32 kTickLead = 30;  // seconds added to the time left, whose hundredth is the tick's period
constexpr FLOAT32 kSlowestTick = 1;
constexpr FLOAT32 kGameEndFade = -0.5f;  // of the music, a second
constexpr FLOAT32 kAutoFireReach = 40000;
constexpr FLOAT32 kAutoFireWait = 0.5f;  // seconds

struct ModeSteps {
    void (*entry)(int game);   // when the mode differs from the one whose entry ran last; null for none
    void (*pass)(int game);    // in the passes after the entry's
    bool passOnEntry = false;  // the pass follows the entry in the entry's own pass too
};

void enter(int game) { mode_entered[game] = game_mode[game]; }

// Attract's entry, which forgets the game's start request, and its pass both run in every pass: the attract
// process sees a new entry by itself.
void attractPass(int game) {
    if (mode_entered[game] != GameMode::Attract) start_request[game] = 0;
    ATTRACT_process(game);
    mode_entered[game] = attract_mode[game] & kAttractRestart ? GameMode::GameEnd : GameMode::Attract;
}

void playEntry(int game) {
    GAME_init_play(game);
    enter(game);
}

void startMusicWhenDue(int game) {
    if (music_delay[game] > kMusicDelayCounting) return;
    music_delay[game] -= frame_time;
    if (music_delay[game] > 0) return;
    CDMUSIC_play(game, Music::Play);
    sound_fade_rate[seatOf(game)] = 1;
    music_delay[game] = kMusicPlaying;
}

// The clock ticks once a second until its last 70 seconds, and then ever faster, down to 0.3 s at 0.
void tickClock(int game) {
    tick_time[game] -= frame_time;
    if (tick_time[game] >= 0) return;
    const CART* own = cartOf(game, seatOf(game));
    tick_time[game] = std::min(((own ? own->time_left : 0) + kTickLead) * 0.01f, kSlowestTick);
    if (own)
        SOUND_start_at(static_cast<UINT8>(game), sound::kTick, kAnyVoice, sound_volume[volume::kTick], &own->track_pos,
                       kGameRange);
}

// A game that both seats ride runs its baddies and effects once, in the pass of the pod's first game.
void runBaddiesAndEffects(int game, bool cartTimers) {
    if (game_setup[game].linked && game != first_game) return;
    BADDY_process_all(baddy_list[game]);
    SHRAP_process(INT16(game));
    if (!cartTimers) return;
    for (int slot = 0; slot < kCartSlots; ++slot) {
        CART* cart = cartOf(game, slot);
        if (!cart) continue;
        if (cart->power_time > 0) cart->power_time -= frame_time;
        if (cart->shield_time > 0) cart->shield_time -= frame_time;
    }
}

// Unattended play: the game's rider shoots at the nearest baddy in sight, twice a second at most.
void fireByItself(int game) {
    FLOAT32& wait = demo_shot_wait[game][0];
    wait -= frame_time;
    QRCVEC aim{};
    INT32 id = 0;
    const int slot = seatOf(game);
    const FLOAT32 d = DEMO_find_target(game, slot, &aim, &id);
    if (d < 0 || d >= kAutoFireReach || wait >= 0) return;
    DEMO_fire_at(game, slot, &aim, id);
    wait = kAutoFireWait;
}

void playPass(int game) {
    startMusicWhenDue(game);
    if (auto_play) fireByItself(game);
    CART_process(game);
    if (GAME_ride_over(game)) game_mode[game] = GameMode::GameEnd;
    if (shield_icon[seatOf(game)].object.defined) ICON_shield_process(INT16(game));
    if (power_icon[seatOf(game)].object.defined) ICON_power_process(INT16(game));
    SOUND_ambient_process(static_cast<INT16>(game));
    tickClock(game);
    runBaddiesAndEffects(game, true);
    if (!camera_build) return;
    CAMERA_update(0);
    CAPTION_blink(0);
}

void gameEndEntry(int game) {
    sound_fade_rate[seatOf(game)] = kGameEndFade;
    if (networked) {
        NETGAME_send_command(kCommandGameEnd, game, 0, 0);
        pending_game_end = static_cast<INT8>(game + 1);
    }
    GAME_end_init(game);
    enter(game);
}

void gameEndPass(int game) {
    runBaddiesAndEffects(game, false);
    if (!GAME_end_process(game)) return;
    CDMUSIC_pause(game);
    GAME_end_play(game);
    if (game_setup[game].linked) CART_unlink(game);
    GAME_end_free(game);
    game_mode[game] = camera_build ? GameMode::Attract : GameMode::CheckHi;
}

void checkHiEntry(int game) {
    const CART* own = cartOf(game, seatOf(game));
    hi_entry_active[game] = HI_enter_init(game, own ? own->score : 0);
    if (hi_entry_active[game]) {
        CDMUSIC_play(game, Music::Initials);
        sound_fade_rate[seatOf(game)] = 1;  // the ride's end faded the music out
    }
    enter(game);
}

void checkHiPass(int game) {
    if (hi_entry_active[game]) hi_entry_active[game] = HI_enter_process(game);
    if (hi_entry_active[game]) return;
    game_mode[game] = GameMode::Attract;
    CDMUSIC_pause(game);
}

void illegal(int game) { MSG_print("Illegal game_mode[%d] switch %d", game, static_cast<int>(game_mode[game])); }

void nothing(int /*game*/) {}

void waitingEntry(int game) {
    WAIT_init(game);
    enter(game);
}

void startEntry(int game) {
    START_init(game);
    enter(game);
}

void tutorialEntry(int game) {
    TUTOR_init(game);
    enter(game);
}

void choiceEntry(int game) {
    CHOICE_init(game);
    enter(game);
}

// By GameMode.
constexpr ModeSteps kModes[] = {
    {nullptr, attractPass},
    {playEntry, playPass, true},
    {gameEndEntry, gameEndPass},
    {waitingEntry, WAIT_process},
    {nullptr, illegal},
    {startEntry, START_process},
    {enter, nothing},
    {checkHiEntry, checkHiPass},
    {tutorialEntry, TUTOR_process},
    {choiceEntry, CHOICE_process},
};

// Every mode moves and sends the game's view but INIT_GAME, which is no mode, and the tutorial, which moves it itself.
void moveView(int game) {
    const GameMode mode = game_mode[game];
    if (mode == GameMode::Init || std::size_t(mode) >= std::size(kModes)) return;
    if (mode != GameMode::Tutorial) VIEW_process(UINT16(game));
    VIEW_apply(UINT16(game));
}

void runMode(int game) {
    const auto number = static_cast<std::size_t>(game_mode[game]);
    if (number >= std::size(kModes)) return illegal(game);
    const ModeSteps& steps = kModes[number];
    const bool entering = steps.entry && game_mode[game] != mode_entered[game];
    if (entering) steps.entry(game);
    if (!entering || steps.passOnEntry) steps.pass(game);
    moveView(game);
    const bool riding = game_mode[game] == GameMode::Play || game_mode[game] == GameMode::Tutorial;
    if (riding && frame_rendered) CART_set_priority(game);
}

// A seat's announcement that has ended lets the next one start.
void forgetEndedAnnouncement(int game) {
    const int seat = game - first_game;
    if (seat < 0 || seat >= kSeats) return;
    if (sound_clock().time() >= player_sound_end[seat]) player_sound_slot[seat] = kNoSound;
}

// Only a followed game in play has two carts to turn between.
void swapCameraCart() {
    if (game_mode[0] == GameMode::Play && cartOf(0, 0) && cartOf(0, 1)) {
        CAMERA_swap_cart();
    } else {
        camera_swap_cart = 0;
    }
}

void runGames() {
    for (current_game = first_game; current_game < first_game + pod_games; ++current_game) {
        const int game = current_game;
        if (camera_build && camera_swap_cart) swapCameraCart();
        forgetEndedAnnouncement(game);
        if (game_mode[game] != mode_entered[game]) STATUS_show_mode(game, game_mode[game]);
        const int across = (game + 2) & 3;  // the game of the other pod in the same seat
        mode_entered[across] = game_mode[across];
        runMode(game);
    }
}

void readRiders() {
    if (camera_build) return;
    INPUT_read_trackers();
    INPUT_joystick();
    if (show_stats && STATS_check_gesture()) STATS_show();
    CREDIT_process(0);
    CREDIT_process(1);
}

}  // namespace

void GAME_pass() {
    KEY_process();
    readRiders();
    if (auto_play) auto_play_time += frame_time;
    if (networked) {
        start_lock = std::max(start_lock - frame_time, 0.0f);
        NETGAME_send_alive();
    } else {
        start_lock = 0;
    }
    if (paused) return;

    runGames();
    // The master's table goes to the slave a row a pass, its lowest row first.
    if (hiscore_rows_to_send > 0 && networked && is_master && !camera_build) {
        hiscore_rows_to_send -= 1;
        NETGAME_send_hiscore(hiscore_rows_to_send);
    }
    if (networked || camera_build) NETGAME_process();
    if (texanim_active_count > 0) TEXANIM_process();
    if (light2_active_count > 0) LIGHT_move();
    frame_rendered = 0;
    GRAPH_render_frame();
    TIME_frame();
}

void GAME_main_loop() {
    for (;;) GAME_pass();
}

}  // namespace korva
