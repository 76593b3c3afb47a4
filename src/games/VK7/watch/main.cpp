// The spectator of Wyvorn Rumble 2: start-up and shut-down.

#include "ctrl.h"
#include "games/VK7/core/animation.h"
#include "games/VK7/core/edition.h"
#include "games/VK7/core/look_points.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/scene/arena_load.h"
#include "games/VK7/scene/bitmaps.h"
#include "games/VK7/scene/flic.h"
#include "games/VK7/scene/render.h"
#include "games/VK7/scene/scenery.h"
#include "games/VK7/scene/sound.h"
#include "games/VK7/shell/libraries.h"
#include "games/VK7/shell/reception.h"
#include "games/VK7/shows/attract.h"
#include "games/VK7/watch/camera.h"
#include "games/VK7/watch/dying.h"
#include "games/VK7/watch/main_loop.h"
#include "games/VK7/watch/modes.h"
#include "games/VK7/watch/receive.h"
#include "games/VK7/watch/received_players.h"
#include "games/VK7/watch/watched.h"
#include "pc/runtime.h"
#include "qrcversion.h"

namespace vk7 {
namespace {

constexpr auto kMarkers = qrc::Markers::program("VK7 camera experience v02.04.00");

void shutDown(std::string_view reason) {
    printExitReason(reason);
    closeNetwork();
    closeExperienceFrame(reason);
    closeCd();
    closeGraphics();
    SOUND_close();
    ANIM_free_all();
    pc::print("\nProgram terminated successfully\n");
}

void becomeSpectator() {
    edition = {.spectator = true, .dataPrefix = "\\vk7\\", .lookFile = kCameraLookFile};
    hooks = {.shutDown = shutDown,
             .restoreAttractDisplay = ATTRACT_restore_display,
             .updateCamera = WATCH_camera_update,
             .startDemoView = WATCH_camera_for_demo,
             .remoteZone = WATCH_zone_change,
             .remoteSounds = WATCH_player_sound,
             .remoteDying = WATCH_player_state,
             .remotePowerBullet = WATCH_bullet_update};
}

// The second monitor shows the camera's window too, since nothing drives the second view.
void mirrorCamera() {
    if (channelsUsed < 2) return;
    PIX_SwitchWindow(PIX_CHANNEL2, PIX_WINDOW2, PIX_OFF);
    PIX_SwitchWindow(PIX_CHANNEL2, PIX_WINDOW1, PIX_ON);
}

void openBoards() {
    openGraphics();
    mirrorCamera();
    openControlBoard();
    openAudio(CTRL_TO_EXTERNAL);  // the audience hears the players talk
    openCd(true);
}

void loadData() {
    ANIM_load_all();
    ARENA_load_textures();
    ARENA_load_database();
    GFX_load_bitmaps();
    for (int slot = 0; slot < kSlots; ++slot) SCENE_init(slot);
    FILE2_read();
}

void startAttract() {
    game_mode[0] = game_mode[1] = GameMode::Attract;
    for (int slot = 0; slot < kSlots; ++slot) WATCH_reset_game(slot);
    SOUND_set_listener(kAudienceCard, kCameraView);
}

[[noreturn]] void run(std::span<char*> arguments) {
    kMarkers.keep();
    becomeSpectator();

    openExperienceFrame(arguments);
    for (const char* argument : arguments.subspan(1)) {
        if (switchLetter(argument) == 'f') FLIC_read_switch(argument);
    }
    pc::print("\n\n");
    printTitle("Wyvorn Rumble 2 Camera");
    openBoards();
    loadData();
    startAttract();
    openMisc();

    TIME_start();
    GFX_render_frame();
    if (openNetwork()) listenForAtoms(WATCH_receive);
    for (;;) WATCH_main_loop();
}

}  // namespace
}  // namespace vk7

int programMain(int argc, char* argv[]) { vk7::run(std::span(argv, argc)); }
