#include "games/PLH/shell/shut_down.h"

#include <array>

#include "cd.h"
#include "ctrl.h"
#include "exp.h"
#include "games/PLH/core/animation.h"
#include "games/PLH/core/games.h"
#include "games/PLH/core/program.h"
#include "games/PLH/scene/sound.h"
#include "misc.h"
#include "pc/console.h"
#include "pix.h"
#include "snd.h"
#include "trk.h"
#include "txt.h"

namespace plh {
namespace {

std::array<bool, kLibraries> opened{};

void closeIfOpen(Library library, INT32 (*close)()) {
    if (opened[library]) close();
    opened[library] = false;
}

}  // namespace

void MarkOpen(Library library) { opened[library] = true; }
bool IsOpen(Library library) { return opened[library]; }

void CloseLibraries() {
    AnimFree();
    closeIfOpen(LibraryPIX, PIX_Close);
    closeIfOpen(LibraryMISC, MISC_Close);
    closeIfOpen(LibraryCD, CD_Close);
    SOUND_close();
    closeIfOpen(LibraryTRK, TRK_Close);
    closeIfOpen(LibraryCTRL, CTRL_Close);
    if (CameraMachine) FreeCameraGames();
    closeIfOpen(LibraryEXP, EXP_Close);
    ShowExitBanner();
}

// The experience frame is closed by now and draws nothing, so the banner goes straight onto the text screen,
// in the frame's rows for pixels 32, 80 and 96.
void ShowExitBanner() {
    TXT_SetAttr(TXT_WHITE);
    TXT_ClearScreen();
    TXT_PrintCentreString(32 / SCR_CharY, "PELICAN HEIST   Version %s ", kProgramVersion);
    TXT_PrintCentreString(80 / SCR_CharY, "Programmed by the Pod games team");
    TXT_PrintCentreString(96 / SCR_CharY, "Pictures, sounds and levels by the Pod content kit");
    TXT_SetDOSCursorPos(0, 8);
    for (int line = 0; line < 42; ++line) pc::print("\n");
}

}  // namespace plh
