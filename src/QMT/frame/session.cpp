#include "QMT/frame/session.h"

#include "QMT/boards/board_tests.h"
#include "QMT/frame/libraries.h"
#include "QMT/screen/screen.h"

void startSession() {
    SCR_OpenVGAScreen();
    openLibraries();
}

void stopBackgroundWork() {}
