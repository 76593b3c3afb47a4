#include "games/KORVA/shell/exit.h"

#include "games/KORVA/core/fatal.h"
#include "games/KORVA/core/game.h"
#include "games/KORVA/shell/exit_screen.h"
#include "games/KORVA/shell/libraries.h"
#include "games/KORVA/shows/hiscores.h"

namespace korva {
namespace {

void closeDown(std::string_view reason, bool save) {
    EXIT_show_reason(reason, run_timer().time());
    // A table never loaded would overwrite the saved one with nothing.
    if (save && hiscore_loaded) HI_save();
    GAME_close_libraries();
}

}  // namespace

void GAME_take_exits() { shutDown = closeDown; }

}  // namespace korva
