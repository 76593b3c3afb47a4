#include "net.h"

#include <algorithm>

#include "handlers.h"
#include "library.h"
#include "log.h"
#include "pc/dpmi.h"
#include "qrcversion.h"
#include "settings.h"

using namespace net;

namespace {

constexpr auto kMarkers = qrc::Markers::library("NET", NET_VERSION);

void NETI_Dummy() { kMarkers.keep(); }

void forgetCard() {
    if (CardPresent) pc::dpmi::freeDescriptor(adapter.selector);
    CardPresent = false;
    adapter = {};
}

void forceEightBitAccess() {
    adapter.board_id &= ~InSixteenBitSlot;
    NETI_LogIt("8 Bit mode forced ! - Bit flag removed from Board Id Mask\n");
    NETI_LogIt("Board id mask set to 0x%x\n", adapter.board_id);
}

INT32 startCard(const Settings& settings) {
    if (settings.NetworkPort == 0 || settings.NetworkRam == 0) {
        NETI_LogIt("\nError in the config.qrc [NET] section\n\n");
        return NET_ERR_BAD_CONFIG;
    }
    if (!NETI_Get_Config(adapter, settings.NetworkPort, settings.NetworkRam, settings.NetworkIRQ)) {
        return NET_ERR_NO_CARD;
    }
    if (settings.eightBit) forceEightBitAccess();
    if (!mapWindow(adapter)) return NET_ERR_MAP_WINDOW;
    NETI_Initialize_Adapter(adapter);
    NETI_Open_Adapter(adapter);
    return NET_OK;
}

}  // namespace

INT32 NET_Open(const CHAR* version) {
    NETI_Dummy();
    if (qrc::logRequested("NET") && !logFile.isOpen()) NET_OpenLog();
    NETI_LogIt("Opening Network Library Version %s\n\n", NET_VERSION);
    if (!qrc::isVersion(version, NET_VERSION)) {
        NET_PrintError(NET_ERR_VERSION);
        return NET_ERR_VERSION;
    }
    forgetHandlers();
    forgetGroups();
    forgetCard();

    const auto settings = readSettings();
    if (!settings) return NET_OK;
    const INT32 result = startCard(*settings);
    CardPresent = result == NET_OK;
    return result;
}

INT32 NET_Close() {
    destroyAllPackets();
    return NET_CloseLog();
}

INT32 NET_GetConfig(NETCONFIG* config) {
    *config = {.ioAddress = adapter.io_base, .memAddress = static_cast<INT32>(adapter.ram_base)};
    qrc::setVersion(*config, NET_VERSION);
    std::ranges::copy(adapter.node_address, config->nodeID);
    return NET_OK;
}

INT32 NET_ProcessPackets() {
    if (CardPresent) {
        pollCard(adapter);
    } else {
        NETI_LogIt("Not processing packets - No Card present\n");
    }
    return NET_OK;
}

INT32 NET_GetVer(CHAR* text) {
    if (text) std::ranges::copy(NET_VERSION, text);
    return qrc::versionNumber(NET_VERSION);
}

INT32 NET_PrintVersion() {
    kMarkers.printVersion();
    return NET_OK;
}

INT32 NET_OpenLog() {
    logFile.open("Opening Net Log File\n\n");
    return NET_OK;
}

INT32 NET_CloseLog() {
    logFile.close("\nClosing Net Log File\n");
    return NET_OK;
}
