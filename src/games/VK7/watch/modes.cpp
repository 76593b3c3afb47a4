#include "games/VK7/watch/modes.h"

#include "games/VK7/core/angles.h"
#include "games/VK7/core/controls.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/play/eggs.h"
#include "games/VK7/play/machinery.h"
#include "games/VK7/play/player.h"
#include "games/VK7/play/wyvorn.h"
#include "games/VK7/scene/figure.h"
#include "games/VK7/scene/graphics.h"
#include "games/VK7/scene/music.h"
#include "games/VK7/scene/overlays.h"
#include "games/VK7/scene/priorities.h"
#include "games/VK7/scene/scenery.h"
#include "games/VK7/scene/sound.h"
#include "games/VK7/scene/view.h"
#include "games/VK7/shows/attract.h"
#include "games/VK7/shows/score_display.h"
#include "games/VK7/watch/camera.h"
#include "games/VK7/watch/culling.h"
#include "games/VK7/watch/director.h"
#include "games/VK7/watch/dying.h"
#include "games/VK7/watch/received_players.h"
#include "games/VK7/watch/scoreboard.h"
#include "games/VK7/watch/versus.h"
#include "games/VK7/watch/watched.h"
#include "pc/console.h"

namespace vk7 {
namespace {

constexpr int kCameraFov = 80;

// All in seconds.
constexpr float kOpeningShot = 2;  // the camera circles the arena for at least this long
constexpr float kPatience = 5;     // a game whose clock isn't heard for longer has lost its pod
constexpr float kLastScores = 5;
constexpr float kBannerTime = 15;
constexpr float kEndHold = 20;

float gameAge = 0;
float endTimer = 0;

void leaveAttract() {
    WATCH_clear_views();
    ATTRACT_leave(kAudienceSeat);
    demoRunning[0] = false;
    GFX_clear_to_black(channelMask);
}

void buildArena(int slot) {
    ARENAOBJ& centre = arenaObjects[slot][Zone::Centre][0];
    centre.setRotation(orientation(0));
    centre.send();

    SCENE_init(slot);
    WYVORN_init_figure(slot);
    ARENA_colour_player_objects(slot);
}

void buildPlayers(int slot) {
    WATCH_mark_humans();
    for (const int row : rowsOf(slot)) {
        players[row].character = machines[rx_machine].rxCharacter[firstRowOf(watchedSlot()) + row];
        PLAYER_init_figure(row);
        PLAYER_place_start(row);  // until its pod says otherwise
        BULLET_clear_counts(row);
        lostEggToHit[row] = false;
    }
    creditWaiting[rx_game] = false;
    if (isSharedGame()) creditWaiting[(rx_game + 1) % kSiteGames] = false;
}

void setOpeningShot(int slot) {
    watchedPlayer = 0;
    playStarted[slot] = false;
    gameAge = 0;
    for (const int row : rowsOf(slot)) VIEW_set_mode(ViewMode::Head, row);
    WATCH_camera_choose();
    VIEW2_init(kCameraView, CameraKind::OverZone, Zone::Centre, watchedPlayer);
    GFX_set_fov(0, kCameraFov);
}

void showArena(int slot) {
    EGG_reset(slot);
    LIFT_init(slot);
    NEST_init_targets(slot);
    WATCH_scoreboard_init(slot);
    HUD_init(slot);
    SCENE_add_to_view(slot, 0);
    ARENA_set_pits(slot, advancedGame[slot]);
    WATCH_versus_screen();
    ARENA_show_score_boards(slot);
}

// All that play and the demo have in common.
void runArena() {
    ARENA_spin_objects(0);
    WATCH_update_players();
    VIEW_update(kCameraView);
    ANIM_set_pose(wyvorns[0]);
    WYVORN_sound(0);

    WATCH_cull_objects(watchedPlayer, Cull::Apply, 0);
    VIS_update_view(watchedPlayer, Cull::Apply, 0);
    VIS_update_creature(0);
    VIEW_apply(kCameraView);

    LIFT_process(0);
    NEST_process_targets(0);
    EGG_process_carriers(0);
    EGG_move_falling(0);
    WATCH_score_markers(0);
    WATCH_show_time_left(0);
    VIEW_refresh_priorities();
}

void direct() {
    WATCH_follow_leader();
    if (cameras[kCameraView].kind == CameraKind::OverZone) {
        WATCH_camera_choose();
        CDMUSIC_play(kAudienceSeat, Music::Game);
    }
    WATCH_camera_hold();
}

void showBanner() {
    SOUND_stop_all(kAudienceCard);
    WATCH_steady_scores();
    GAMEEND_banner_show(0);
    SOUND_play_2d(kAudienceCard, Sound::GameOver, kAnyChannel, volumes[Volume::Announcement]);
    holdTime = kEndHold;
}

void returnToAttract() {
    GAMEEND_banner_hide(0);
    WATCH_clear_views();
    currentGames = slotsToRun = 2;
    humanPlayers = 0;
    fourPlayerGame = false;
    machine_game_mode.fill(GameMode::Attract);  // a pod that has died in play won't say so itself
    WATCH_reset_game(0);
    game_mode[0] = GameMode::Attract;
}

}  // namespace

void WATCH_mode_attract() {
    if (demoRunning[0]) runArena();
    VIEW_apply(kCameraView);
    ATTRACT_process(kAudienceSeat);
}

void WATCH_mode_leave_attract() {
    SOUND_stop_all(kAudienceCard);
    leaveAttract();
    game_mode[0] = GameMode::GameStart;
}

void WATCH_game_start(int slot) {
    leaveAttract();
    CDMUSIC_play(kAudienceSeat, Music::HiScores);
    CDMUSIC_fade(maskOfSeat(kAudienceSeat), 1);  // attract may have been fading out
    advancedGame[slot] = !machines[rx_machine].easyGame[watchedSlot()];
    gameTimeLeft[slot] = gameSeconds;
    endTimer = clockSilence = 0;

    buildArena(slot);
    buildPlayers(slot);
    setOpeningShot(slot);
    pc::print("\n\nStarting %d-player game \n\n", isSharedGame() ? numPlayers : 1);
    showArena(slot);

    game_mode[0] = GameMode::SpectatorIntro;
    SOUND_set_listener(kAudienceCard, kCameraView);
}

void WATCH_mode_begin_play() {
    WATCH_lower_versus();
    game_mode[0] = GameMode::Play;
}

void WATCH_mode_play() {
    demoRunning[0] = false;
    gameAge += frameTime;
    if (gameAge < kOpeningShot) playStarted[0] = false;
    if (playStarted[0]) direct();

    runArena();
    WATCH_blink_markers();

    clockSilence += frameTime;
    if (clockSilence > kPatience) game_mode[0] = GameMode::GameEnd;
}

void WATCH_mode_game_end() {
    if (endTimer == 0) showBanner();
    endTimer += frameTime;
    if (endTimer > kBannerTime) return returnToAttract();

    GAMEEND_banner_zoom(0);
    if (endTimer < kLastScores) {
        WATCH_score_markers(0);
    } else {
        SOUND_stop_all(kAudienceCard);
    }
}

void WATCH_reset_game(int slot) {
    rx_game = 0;
    rx_machine = machine_id == Role::Unlinked ? Role::Unlinked : Role::Master;
    watchedPlayer = 0;
    playStarted[slot] = demoRunning[slot] = false;
    demoStartPoint[slot] = 0;
    numPlayers = 2;
    ATTRACT_init(slot);
    for (int character = 0; character < kPlayableCharacters; ++character) {
        SCORE_BOARD_set(slot, games::nth(Character::Sting, character), 0);
    }
}

void WATCH_clear_views() { GFX_clear_views(kBothViews); }

void WATCH_attract_scene(AttractMode mode, int scene) {
    if (mode == attract_mode[kAudienceSeat]) return;
    leaveAttract();
    ATTRACT_follow(kAudienceSeat, mode, scene);
}

}  // namespace vk7
