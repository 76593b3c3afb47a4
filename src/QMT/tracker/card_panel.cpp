// The panel of a tracker card's details, for the terminal and the hardware inventory.
#include "QMT/boards/inventory/fields.h"
#include "QMT/frame/libraries.h"
#include "QMT/frame/values.h"
#include "QMT/screen/screen.h"
#include "QMT/tracker/sensor_list.h"
#include "QMT/tracker/tracker_tests.h"

namespace {

constexpr MAPTEXT mapTrackerType[] = {
    {FASTRAK, "Fastrak"},       {INSIDETRAK, "InsideTrak"}, {SPACEPAD, "SpacePad"},
    {NO_TRACKER, "No tracker"}, {FIXED_TRACKER, "Fixed"},   {RANDOM_TRACKER1, "Random1"},
};
constexpr MAPTEXT mapSerialPort[] = {{TRK_COM1, "COM1"}, {TRK_COM2, "COM2"}, {TRK_NO_PORT, "NONE"}};
constexpr MAPTEXT mapSyncMode[] = {{TRK_SYNC_INTERNAL, "Internal"}, {TRK_SYNC_EXTERNAL, "External"}};

}  // namespace

void displayTrackerCard(INT32 x, INT32 y, INT32 cardIndex) {
    const TRKCARD card = configOf(TRK_GetConfig).cardConfig[cardIndex];
    drawFields(x, y, 152,
               {
                   {"Board", pc::format("%ld %s", cardIndex + 1, card.open ? "open      " : "not open  ")},
                   {"Tracker type", getText(card.trackerType, mapTrackerType)},
                   {"Firmware version", pc::format("%.2f  ", card.firmwareVersion / 100.0)},
                   {"Active sensors", pc::format("%08lx", card.activeSensors)},
               });
    drawFields(x + 248, y, 112,
               {
                   {"Baud rate", pc::format("%-6ld", card.baudRate)},
                   {"Serial port", getText(card.serialPort, mapSerialPort)},
                   {"Address", card.ioAddress != 0 ? pc::format("0x%03lx   ", card.ioAddress) : "NONE   "},
                   {"Sync mode", getText(card.syncMode, mapSyncMode)},
               });
}
