#include "games/VK7/program/game_loop.h"

#include "exp.h"
#include "games/VK7/core/atoms.h"
#include "games/VK7/core/controls.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/program/debug_keys.h"
#include "games/VK7/program/modes.h"
#include "games/VK7/program/netgame.h"
#include "games/VK7/scene/flic.h"
#include "games/VK7/scene/render.h"
#include "games/VK7/shell/libraries.h"
#include "games/VK7/shows/input.h"
#include "games/VK7/shows/pregame_modes.h"
#include "pc/console.h"

namespace vk7 {
namespace {

constexpr int kLargePacketBytes = 1000;
constexpr int kRendersPerStatusLine = 5;

void readTrackers() {
    if (!isTracking()) return;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (isSharedGame() || !demoRunning[seat]) INPUT_tracker(rowOfSeat(seat));
    }
}

void runMode(int slot) {
    if (PREGAME_run_mode(slot)) return;
    switch (game_mode[slot]) {
        case GameMode::Attract: return ATTRACT_mode(slot);
        case GameMode::GameStart: return GAME_start(slot);
        case GameMode::Play: return GAME_play(slot);
        case GameMode::GameEnd: return GAME_end(slot);
        case GameMode::PostGame: return POSTGAME_mode(slot);
        default: pc::print("Unknown game_mode \n");
    }
}

void selectSlot(int slot) {
    curGame = slot;
    curPlayer = firstRowOf(slot);
}

// A mode may change slotsToRun, when the seats join or part.
void runSlots() {
    for (int slot = 0; slot < slotsToRun; ++slot) {
        selectSlot(slot);
        DEBUG_key();
        if (!paused) runMode(slot);
        if (slotsToRun == 1) game_mode[1] = game_mode[0];
    }
    selectSlot(0);  // whatever the other pod says is about this one
    frameRendered = false;
}

// While the operator sets the volumes the text screen is theirs.
void printStatus() {
    if (!frameRendered || TIME_render_count() % kRendersPerStatusLine != 0 || EXP_UsingScreen()) return;
    pc::print("F = %.2f  C = %.4f  Packet = %d \r", frameRate, 1 / frameTime, packetBytes);
}

void runPass() {
    exitOnBoardFault();
    packetBytes = 0;
    TIME_read_timer();
    FLIC_count_down_delay();
    TIME_count_down(linkWait);

    NETGAME_send_machine();
    readTrackers();
    NETGAME_send_seats();
    INPUT_joystick();

    runSlots();
    if (waitForFrame) GFX_wait_render();  // every pass is to render, since every pass waits for the other pod
    GFX_render_frame();
    TIME_frame_average();

    NETGAME_repeat_step();
    if (role() != Role::Slave) NETGAME_send_hiscore_row();
    sendAtom(TickAtom{});
    NETGAME_exchange();
    if (packetBytes > kLargePacketBytes) pc::print("Network Packet size = %d \n", packetBytes);

    exitOnRequest();
    printStatus();
}

}  // namespace

void GAME_loop() {
    for (;;) runPass();
}

}  // namespace vk7
