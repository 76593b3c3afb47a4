// Wyvorn Rumble 2, the pod's program: start-up and shut-down.

#include "games/VK7/core/animation.h"
#include "games/VK7/core/controls.h"
#include "games/VK7/core/edition.h"
#include "games/VK7/core/look_points.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/program/debug_keys.h"
#include "games/VK7/program/game_loop.h"
#include "games/VK7/program/netgame.h"
#include "games/VK7/scene/arena_load.h"
#include "games/VK7/scene/bitmaps.h"
#include "games/VK7/scene/flic.h"
#include "games/VK7/scene/music.h"
#include "games/VK7/scene/render.h"
#include "games/VK7/scene/scenery.h"
#include "games/VK7/scene/sound.h"
#include "games/VK7/shell/libraries.h"
#include "games/VK7/shows/attract.h"
#include "games/VK7/shows/menu.h"
#include "games/VK7/shows/seat_lights.h"
#include "pc/runtime.h"
#include "pix.h"
#include "qrcversion.h"
#include "stat.h"
#include "trk.h"

namespace vk7 {
namespace {

constexpr auto kMarkers = qrc::Markers::program("VK7 experience v02.04.00");

void shutDown(std::string_view reason) {
    printExitReason(reason);
    if (trackersOpen) {
        pc::print("\tClosing TRK library\n");
        TRK_Close();
    }
    closeNetwork(NETGAME_close);
    closeControlBoard();
    closeExperienceFrame(reason);
    closeCd();
    closeGraphics();
    SOUND_close();
    ANIM_free_all();
    STAT_PrintError(STAT_Close());
    pc::print("\nProgram terminated successfully\n");
    pc::print("Games played = %d \n", gamesPlayed);
}

void readSwitch(std::string_view argument) {
    switch (switchLetter(argument)) {
        case 'c': noCD = true; break;
        case 's': soundTest = true; break;
        case 'f': FLIC_read_switch(argument); break;
    }
}

void openTrackers() {
    if (const INT32 result = TRK_Open(TRK_VERSION); result != 0) return TRK_PrintError(result);
    TRK_PrintVersion();
    TRKCONFIG config;
    TRK_GetConfig(&config);
    trackersOpen = true;
    trackerCards = config.numCards;
}

void openBoards() {
    openGraphics();
    openTrackers();
    openControlBoard();
    INPUT_light_headsets(CTRL_ALL_PLAYERS, true);
    openAudio(CTRL_TO_GLOAMCAP);
    STAT_Open(STAT_VERSION);
    openCd(!noCD);
}

void loadData() {
    CDMUSIC_init();
    ANIM_load_all();
    ARENA_load_textures();
    ARENA_load_database();
    GFX_load_bitmaps();
    FILE2_read();
    for (int slot = 0; slot < kSlots; ++slot) SCENE_init(slot);
}

void startAttract() {
    for (int seat = 0; seat < kSeats; ++seat) ATTRACT_init(seat);
    for (int seat = 0; seat < kSeats; ++seat) {
        game_mode[seat] = GameMode::Attract;
        ATTRACT_start(seat);
        SOUND_set_listener(cardOfSeat(seat), firstRowOf(seat));
    }
}

void runSoundTest() {
    while (soundTest) {
        DEBUG_key();
        SOUND_update();
    }
    TIME_resume();
}

[[noreturn]] void run(std::span<char*> arguments) {
    kMarkers.keep();
    hooks = {.shutDown = shutDown, .operatorKey = DEBUG_key, .restoreAttractDisplay = ATTRACT_restore_display};

    openExperienceFrame(arguments);
    for (const char* argument : arguments.subspan(1)) readSwitch(argument);
    printTitle("Wyvorn Rumble 2 - The Nest Raid");
    openBoards();
    loadData();
    openMisc();

    TIME_start();
    GFX_render_frame();
    OPERATOR_menu();
    startAttract();
    if (openNetwork()) NETGAME_init();
    pc::print("\nFree Pix memory: %d\n\n", PIX_GetFreeMemory());

    runSoundTest();
    GAME_loop();
}

}  // namespace
}  // namespace vk7

int programMain(int argc, char* argv[]) { vk7::run(std::span(argv, argc)); }
