// The engineering test program, with which a pod is commissioned and repaired.

#include "QMT/config/error_log.h"
#include "QMT/frame/arguments.h"
#include "QMT/frame/libraries.h"
#include "QMT/frame/main_menu.h"
#include "QMT/frame/modes.h"
#include "QMT/frame/session.h"
#include "QMT/memory/memory_tests.h"
#include "QMT/screen/screen.h"
#include "QMT/screen/wipes.h"
#include "misc.h"
#include "pc/file.h"
#include "pc/runtime.h"
#include "qrcversion.h"

namespace {

constexpr auto kMarkers = qrc::Markers::program("QMT experience v02.03.08");

// A Tavrel has its memory tested first, and the engineer may want no more than that.
bool endsAfterMemoryTest() { return getMachineType() == MISC_TAVREL && !runningSoakTest() && memoryScreen() != 0; }

void endSession() {
    stopBackgroundWork();
    const UINT32 anyButBlack = pc::rand() % (kColours - 1) + 1;
    SCR_WipeScreen(kRandomWipe, anyButBlack);
    SCR_PrintAt(kCentred, SCR_Y / 2, ink::kText, "Closing libraries.....");
    closeLibraries();
    SCR_CloseVGAScreen();
}

}  // namespace

int programMain(int argc, char* argv[]) {
    const int filesOpenAtStart = pc::openFileCount();
    pc::print("%s\n%s\n", kMarkers.version(), kMarkers.maker());
    DBG_SetDebugFile("qmtdebug");
    DBG_ClearDebugFile();
    if (checkArguments(argc, argv) != 0) return 0;

    if (!endsAfterMemoryTest()) {
        startSession();
        qmtMenu();
        endSession();
    }

    closeErrorLog();
    if (checkingAssertions())
        QMT_Assert(pc::openFileCount() == filesOpenAtStart, __FILE_NAME__, __LINE__, "Some files were not closed\n");
    return 0;
}
