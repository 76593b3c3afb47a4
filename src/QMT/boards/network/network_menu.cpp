#include "QMT/boards/board_tests.h"
#include "QMT/boards/inventory/inventory.h"
#include "QMT/boards/network/network_tests.h"
#include "QMT/frame/libraries.h"
#include "QMT/frame/menu.h"
#include "QMT/screen/screen.h"
#include "net.h"

namespace {

constexpr MenuItem kItems[] = {
    {"F1", "Display networked machines", displayNetworkedMachines},
    {"F2", "Echo test", echoTest},
    {"F3", "Display network hardware", displayNetworkHardware},
    {"F4", "Test network communications", networkTest},
};

void reportNoCard() {
    setupScreen(kNetworkMenuTitle);
    SCR_PrintAt(kCentred, 160, ink::kText, "No network cards found");
    SCR_PrintAt(kCentred, 192, ink::kText, "Press any key to return to the main menu");
    awaitKey();
}

}  // namespace

void testNet() {
    if (checkLibrariesAvailable("NETWORK TEST", NetLibrary) != 0) return;
    if (configOf(NET_GetConfig).ioAddress == 0)
        reportNoCard();
    else
        runMenu({.title = kNetworkMenuTitle, .items = kItems});
}
