#include "games/PLH/shell/program.h"

#include "exp.h"
#include "games/PLH/core/fatal.h"
#include "games/PLH/core/frame_stats.h"
#include "games/PLH/core/messages.h"
#include "games/PLH/defs/files.h"
#include "games/PLH/scene/text_screens.h"
#include "games/PLH/shell/main_loop.h"
#include "games/PLH/shell/shut_down.h"
#include "games/PLH/shell/start_up.h"
#include "games/PLH/shell/trackers.h"
#include "games/PLH/shell/world_hooks.h"
#include "misc.h"
#include "qrcversion.h"
#include "snd.h"

namespace plh {
namespace {

constexpr auto kMarkers = qrc::Markers::program("PELICAN HEIST experience v01.25.02");
static_assert(std::string_view(kProgramVersion) == "01.25.02");

void openFrame() {
    if (const INT32 result = EXP_Open(EXP_VERSION); result != 0) {
        EXP_PrintError(result);
        FatalExitNow("EXP error");
    }
    MarkOpen(LibraryEXP);
    DebugPrint("EXP Opened OK\n");
    EXP_DefineExperience(kDiscCode, kProgramVersion);
    if (const INT32 result = MISC_Open(kExperienceCode, MISC_VERSION); result != 0) {
        MISC_PrintError(result);
        FatalExit("QRC error");
    } else {
        MarkOpen(LibraryMISC);
        DebugPrint("QRC Opened OK\n");
    }
}

void enterPlay() {
    SNDFREEMEM sound{};
    SND_ReturnFreeMem(&sound, 1);
    SoundCardFreeMemory = sound.free8Bit;
    ShowStatisticsScreen();
    if (!CameraMachine) ReadTrackers();
}

}  // namespace

void RunProgram(std::span<char*> arguments) {
    kMarkers.keep();
    ShutDownHook = CloseLibraries;
    HookUpWorld();
    openFrame();
    ShowStatusScreen();
    EXP_CheckArguments(static_cast<int>(arguments.size()), arguments.data());
    ParseArguments(arguments);
    InitProgram();
    enterPlay();
    for (;;) {
        MainLoop();
        OrderlyExit("Exit");
        ExitRequested = false;  // the operator has chosen to go on
    }
}

}  // namespace plh
