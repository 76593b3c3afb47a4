#include "QMT/frame/session.h"

#include "QMT/boards/board_tests.h"
#include "QMT/frame/libraries.h"
#include "QMT/screen/screen.h"

void startSession() {
    SCR_OpenVGAScreen();
    openLibraries();
    initNet();
    QMT_CD_InitCDCheck();
}

void stopBackgroundWork() { finishNet(); }
