// The panel of a tracker card's details, for the terminal and the hardware inventory.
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

struct Detail {
    const CHAR* label;
    std::string value;
};

void drawColumn(INT32 labelX, INT32 valueX, INT32 y, std::initializer_list<Detail> details) {
    for (const auto& [label, value] : details) {
        SCR_PrintAt(labelX, y, ink::kLabel, "%s", label);
        SCR_PrintAt(valueX, y, ink::kText, "%s", value);
        y += SCR_CharY;
    }
}

}  // namespace

void displayTrackerCard(INT32 x, INT32 y, INT32 cardIndex) {
    const TRKCARD card = configOf(TRK_GetConfig).cardConfig[cardIndex];
    drawColumn(x, x + 152, y,
               {
                   {"Board", pc::format("%ld %s", cardIndex + 1, card.open ? "open      " : "not open  ")},
                   {"Tracker type", getText(card.trackerType, mapTrackerType)},
                   {"Firmware version", pc::format("%.2f  ", card.firmwareVersion / 100.0)},
                   {"Active sensors", pc::format("%08lx", card.activeSensors)},
               });
    drawColumn(x + 248, x + 360, y,
               {
                   {"Baud rate", pc::format("%-6ld", card.baudRate)},
                   {"Serial port", getText(card.serialPort, mapSerialPort)},
                   {"Address", card.ioAddress != 0 ? pc::format("0x%03lx   ", card.ioAddress) : "NONE   "},
                   {"Sync mode", getText(card.syncMode, mapSyncMode)},
               });
}
