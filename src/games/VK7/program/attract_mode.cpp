#include "games/VK7/program/modes.h"
#include "games/VK7/scene/view.h"
#include "games/VK7/shows/attract.h"

namespace vk7 {
namespace {

// Both seats watch the demo, so for this pass it is a game that they share.
void runDemo() {
    currentGames = 1;
    GAME_run_arena(0);
    currentGames = 2;
}

}  // namespace

void ATTRACT_mode(int slot) {
    // Once the other seat has started a game its window is its own, though the demo isn't yet taken down.
    const bool demoOn = slot == 0 && demoRunning[0] && game_mode[1] == GameMode::Attract;
    if (demoOn) {
        runDemo();
    } else if (attract_mode[slot] != AttractMode::Demo) {
        VIEW_apply(firstRowOf(slot));
    }
    ATTRACT_process(slot);
}

}  // namespace vk7
