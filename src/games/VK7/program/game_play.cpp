#include "games/VK7/core/link.h"
#include "games/VK7/play/bullets.h"
#include "games/VK7/play/eggs.h"
#include "games/VK7/play/machinery.h"
#include "games/VK7/play/player.h"
#include "games/VK7/play/remote.h"
#include "games/VK7/play/wyvorn.h"
#include "games/VK7/program/game_clock.h"
#include "games/VK7/program/modes.h"
#include "games/VK7/program/netgame.h"
#include "games/VK7/scene/priorities.h"
#include "games/VK7/scene/render.h"
#include "games/VK7/scene/scenery.h"
#include "games/VK7/scene/view.h"
#include "games/VK7/scene/visibility.h"
#include "games/VK7/shows/score_display.h"

namespace vk7 {
namespace {

// Every row has a viewpoint, but only a seat's own is seen in a window.
int windowOfRow(int slot, int row) { return isSharedGame() ? row % kSeats : slot; }
bool hasWindow(int slot, int row) { return row == rowOfSeat(windowOfRow(slot, row)); }

void runPlayer(int slot, int row) {
    if (isLocalRow(row)) {
        PLAYER_update(row);
        BULLET_update(row);
        NETGAME_send_player(slot, row);
    } else {
        PLAYER_update_remote(row);
        BULLET_process(row);
    }
    VIEW_update(row);
    if (hasWindow(slot, row)) VIEW_apply(row);
    GFX_wait_render();
}

void cullFigures(int slot) {
    for (const int row : rowsOf(slot)) {
        VIS_update_view(row, hasWindow(slot, row) ? Cull::Apply : Cull::Measure, windowOfRow(slot, row));
    }
    GFX_wait_render();
}

void runEggsAndMachinery(int slot) {
    EGG_process_pickups(slot);
    EGG_process_carriers(slot);
    EGG_move_falling(slot);
    NEST_process_targets(slot);
    LIFT_process(slot);
    LIGHTNING_process();
}

}  // namespace

void GAME_run_arena(int slot) {
    SCORE_update(slot);
    ARENA_spin_objects(slot);
    for (const int row : rowsOf(slot)) runPlayer(slot, row);
    cullFigures(slot);
    if (runsTheGame()) {
        WYVORN_update(slot);
        NETGAME_send_creature(slot);
    }
    runEggsAndMachinery(slot);
    for (const int window : seatsOf(slot)) VIS_update_creature(window);
    VIEW_refresh_priorities();
    GFX_wait_render();
}

void GAME_play(int slot) {
    if (GAME_in_intro(slot)) GAME_run_intro(slot);
    GAME_run_arena(slot);
    if (playStarted[slot]) GAME_tick_clock(slot);
}

}  // namespace vk7
