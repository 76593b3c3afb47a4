#include "games/KORVA/shell/exit.h"

#include "games/KORVA/core/fatal.h"
#include "games/KORVA/core/game.h"
#include "games/KORVA/shell/exit_screen.h"
#include "games/KORVA/shell/libraries.h"

namespace korva {
namespace {

void closeDown(std::string_view reason, bool save) {
    EXIT_show_reason(reason, run_timer().time());
    if (save) {
        // TODO(korva-shows): HI_save, of a table that was loaded.
    }
    GAME_close_libraries();
}

}  // namespace

void GAME_take_exits() { shutDown = closeDown; }

}  // namespace korva
