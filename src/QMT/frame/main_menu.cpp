#include "QMT/frame/main_menu.h"

#include <vector>

#include "QMT/boards/board_tests.h"
#include "QMT/config/error_log.h"
#include "QMT/config/viewer.h"
#include "QMT/frame/libraries.h"
#include "QMT/frame/menu.h"
#include "QMT/frame/modes.h"
#include "QMT/memory/memory_tests.h"
#include "QMT/screen/screen.h"
#include "QMT/tracker/tracker_tests.h"

namespace {

std::vector<MenuItem> mainMenuItems() {
    return {
        {"F1", "Test tracker        ", testTracker}, {"F2", "Test format hardware", testFormat},
        {"F3", "Test CD             ", testCD},      {"F4", "Test network        ", testNet},
        {"F5", "Test gloamcap       ", testLcds},    {"F6", "Test sound          ", testSound, inAdvancedMode()},
        {"F7", "Menu 2              ", qmtMenu2},
    };
}

void drawMainMenu(MenuItems items) {
    setExitKey("SHIFT ESC");
    setupScreen("MAIN MENU");
    setExitKey("ESC");
    displayCursorKey(424, kFootY, kLeftRightKeys, "Advanced / Basic mode");
    SCR_DisplayMenu2(items);
}

bool changeMode(QmtKey key) {
    if (key != LEFT_ARROW && key != RIGHT_ARROW) return false;
    setQmtMode(key == LEFT_ARROW ? ADVANCED : BASIC);
    return true;
}

bool endsProgram(QmtKey key) { return key == ESC && key.shiftPressed() && !runningSoakTest(); }

// A memory test stops at a real key only, so random ones must not start it.
template <VBOOL once>
void testMemoryUnlessSoaking() {
    if (!runningSoakTest()) testMemory(once);
}

}  // namespace

void qmtMenu() {
    setQmtMode(BASIC);
    QmtKey key;
    for (bool redraw = true; !endsProgram(key);) {
        const std::vector<MenuItem> items = mainMenuItems();
        if (redraw) drawMainMenu(items);
        key.waitForKey();
        logMenuSelection("Entering ", items, key);
        redraw = runMenuItem(items, key) || changeMode(key);
        logMenuSelection("Exiting  ", items, key);
    }
}

void qmtMenu2() {
    const bool advanced = inAdvancedMode();
    const MenuItem items[] = {
        {"F1", "Display library data", displayLibraryData},
        {"F2", "Display hardware data", hardwareMenu},
        {"F3", "Display results of memory test", showMemoryResults},
        {"F4", "View configuration file", viewConfig, advanced},
        {"F5", "View configuration file errors", configErrors, advanced},
        {"F6", "Test memory once          ", testMemoryUnlessSoaking<TRUE>, advanced},
        {"F7", "Cycle through memory tests", testMemoryUnlessSoaking<FALSE>, advanced},
    };
    runMenu({.title = "MENU 2", .items = items, .logsEntry = advanced});
}
