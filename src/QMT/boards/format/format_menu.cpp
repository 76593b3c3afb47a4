#include "QMT/boards/audio/audio_tests.h"
#include "QMT/boards/board_tests.h"
#include "QMT/boards/format/format_tests.h"
#include "QMT/boards/inventory/inventory.h"
#include "QMT/frame/libraries.h"
#include "QMT/frame/menu.h"
#include "QMT/frame/modes.h"
#include "QMT/frame/values.h"
#include "QMT/tracker/tracker_tests.h"
#include "ctrl.h"
#include "qrcmask.h"

namespace {

// Carries the mixer from one visit of the menu to the next.
constexpr CHAR kVolumesFile[] = "testvols";

QMT_FORMAT_DATA listActivePlayers() {
    QMT_FORMAT_DATA data{};
    for (const int index : qrc::bitsOf(configOf(CTRL_GetConfig).activePlayers)) {
        data.playerList[data.nPlayers] = maskOf(index);
        data.playerIndexList[data.nPlayers++] = index;
    }
    return data;
}

// What the basic mode offers depends on what the machine is fitted with.
struct FormatOptions {
    bool sitDown, standUp, console, flexor;
};

FormatOptions setSelectedFormatOptions() {
    const auto offered = [](MISCSYSTEM type) { return inAdvancedMode() || getMachineType() == type; };
    return {.sitDown = offered(MISC_SOLVANE),
            .standUp = offered(MISC_BRAKKA),
            .console = offered(MISC_SOLVANE) || offered(MISC_BRAKKA),
            .flexor = offered(MISC_TAVREL)};
}

}  // namespace

const QMT_FORMAT_DATA* getFormatData() {
    static const QMT_FORMAT_DATA data = listActivePlayers();
    return &data;
}

void testFormat() {
    CTRL_LoadAudio(kVolumesFile);
    const bool advanced = inAdvancedMode();
    const FormatOptions has = setSelectedFormatOptions();
    const MenuItem items[] = {
        {"F1", "Console lights / buttons ", consoleLightsButtons, has.console},
        {"F2", "Sit down joysticks       ", testSVJoysticks, has.sitDown},
        {"F3", "Stand up joysticks       ", testBRJoysticks, has.standUp},
        {"F4", "Flexor                   ", testFlexor, has.flexor},
        {"F5", "Sound volumes / switching", advanced ? testAdvancedAudio : testBasicAudio},
        {"F6", "Coinop                   ", testCoinop, has.console},
        {"F7", "Test security            ", testSecurity, has.console},
        {"F8", "Display format hardware  ", formatHardware, advanced},
        {"F9", "Test registers           ", testRegisters, advanced},
    };
    runMenu({.title = "FORMAT TEST MENU", .items = items});
    CTRL_SaveAudio(kVolumesFile);
}
