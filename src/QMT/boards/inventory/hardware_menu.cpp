#include "QMT/boards/board_tests.h"
#include "QMT/boards/inventory/inventory.h"
#include "QMT/frame/menu.h"
#include "QMT/frame/modes.h"

void hardwareMenu() {
    const bool advanced = inAdvancedMode();
    const MenuItem items[] = {
        {"F1", "Display all hardware", allHardware},
        {"F2", "Display tracker hardware", trackerHardware, advanced},
        {"F3", "Display format hardware", formatHardware, advanced},
        {"F4", "Display graphics hardware", graphicsHardware, advanced},
        {"F5", "Display network hardware", displayNetworkHardware, advanced},
        {"F6", "Display sound hardware", displaySoundHardware, advanced},
    };
    runMenu({.title = "HARDWARE MENU", .items = items});
}
