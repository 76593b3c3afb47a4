#include "games/VK7/watch/main_loop.h"

#include "games/VK7/core/timing.h"
#include "games/VK7/scene/flic.h"
#include "games/VK7/scene/render.h"
#include "games/VK7/shell/keys.h"
#include "games/VK7/shell/libraries.h"
#include "games/VK7/watch/modes.h"
#include "games/VK7/watch/watched.h"
#include "net.h"
#include "pc/console.h"

namespace vk7 {
namespace {

constexpr float kFaultyFrameTime = 100000;

void printWatchedGame() {
    for (const int row : {0, 1}) pc::print("Player %d is %s\n", row, players[row].human ? "human" : "computer");
    pc::print("\nnumPlayers = %d\n", numPlayers);
    pc::print("humanPlayers = %d\n", humanPlayers);
    pc::print("currentGames = %d\n", currentGames);
    pc::print("\nRX_machine = %d\n\n", games::numberOf(rx_machine));
    for (int slot = 0; slot < kSlots; ++slot) {
        pc::print("RX_game %d:\n", slot);
        pc::print("\teasyGame \t= %d\n", machines[rx_machine].easyGame[slot]);
    }
}

constexpr KeyCommand kKeys[] = {
    {"0", togglePause},      {"1", [] { watchedPlayer = 0; }},   {"2", [] { watchedPlayer = 1; }},
    {"P", printWatchedGame}, {"[", [] { stepFieldOfView(-1); }}, {"]", [] { stepFieldOfView(1); }},
};

void runMode() {
    switch (game_mode[0]) {
        case GameMode::Attract: return WATCH_mode_attract();
        case GameMode::LeaveAttract: return WATCH_mode_leave_attract();
        case GameMode::GameStart: return WATCH_game_start(0);
        case GameMode::SpectatorIntro: return WATCH_mode_begin_play();
        case GameMode::Play: return WATCH_mode_play();
        case GameMode::GameEnd: return WATCH_mode_game_end();
        default: pc::print("Unknown game_mode \n");
    }
}

void reportNetworkFault() {
    pc::print("Error Network Fault  !! \n\n");
    pc::print("rx_machine = %d\n", games::numberOf(rx_machine));
    pc::print("machine_id = %d\n", games::numberOf(machine_id));
    pc::print("rx_game    = %d\n", rx_game);
    pc::print("curGames[machine_id] = %d\n", machines[machine_id].curGames);
    pc::print("machine_game_mode[0] = %d\n", games::numberOf(machine_game_mode[0]));
    pc::print("machine_game_mode[1] = %d\n", games::numberOf(machine_game_mode[1]));
    pc::print("activeGames[rx_game] = %d\n\n", activeGames[rx_game]);
}

// Only the first announcement is waited for, however long it takes.
void WATCH_wait_network() {
    rx_announced = false;
    if (!rx_waiting) {
        NET_ProcessPackets();
        if (frameTime < kFaultyFrameTime) return;
        reportNetworkFault();
        rx_waiting = true;
        return;
    }
    while (!rx_announced) {
        TIME_resume();
        WATCH_debug_key();
        exitOnRequest();
        NET_ProcessPackets();
    }
}

}  // namespace

void WATCH_debug_key() { obey(takeKey(), kKeys); }

void WATCH_main_loop() {
    exitOnBoardFault();
    TIME_read_timer();
    holdTime -= frameTime;
    FLIC_count_down_delay();

    WATCH_debug_key();
    runMode();
    frameRendered = false;
    GFX_render_frame();
    TIME_frame_average();

    WATCH_wait_network();
    exitOnRequest();
    pc::print("F = %.2f  C = %.4f   \r", frameRate, 1 / frameTime);
}

}  // namespace vk7
