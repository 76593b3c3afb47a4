#include "QMT/boards/inventory/inventory.h"
#include "QMT/frame/menu.h"
#include "QMT/frame/modes.h"
#include "QMT/screen/screen.h"
#include "QMT/tracker/screens.h"
#include "QMT/tracker/sensor_list.h"
#include "QMT/tracker/tracker_tests.h"

namespace {

bool runUnlistedTool(QmtKey key) {
    if (key == '1')
        setSpacePadMetalCompensation();
    else if (key == '2')
        displaySpacePadNoiseStatistics();
    else if (key == F10 && key.altPressed())
        speedTest();
    else if (key == F10 && inAdvancedMode())
        trackerGraph();
    else
        return key.value() >= F1 && key.value() <= F10;  // one of the advanced mode's
    return true;
}

}  // namespace

void testTracker() {
    setupSensorDetails();
    const bool advanced = inAdvancedMode();
    const MenuItem menuText[] = {
        {"F1", "Main sensor screen", mainSensorScreen},
        {"F2", "Jitter test", jitterTest},
        {"F3", "Tracker world", trackerWorld},
        {"F4", "Display hemispheres", displayHemispheres, advanced},
        {"F5", "Display offsets", displayOffsets, advanced},
        {"F6", "Display sensor map", displaySensorMap, advanced},
        {"F7", "Display tracker hardware", trackerHardware, advanced},
        {"F8", "Calculate sensor offset", calculateSensorOffset, advanced},
        {"F9", "Terminal emulator", terminalEmulator, advanced},
    };
    runMenu({.title = "TRACKER TEST MENU", .items = menuText, .unlistedKey = runUnlistedTool});
    SCR_ClearScreen();
}
