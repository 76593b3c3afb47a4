#include <algorithm>

#include "QMT/boards/board_tests.h"
#include "QMT/boards/inventory/fields.h"
#include "QMT/boards/inventory/inventory.h"
#include "QMT/boards/network/link.h"
#include "QMT/frame/libraries.h"
#include "QMT/frame/qmt_key.h"
#include "QMT/frame/values.h"
#include "QMT/screen/screen.h"
#include "QMT/tracker/tracker_tests.h"
#include "ctrl.h"
#include "pc/text.h"
#include "snd.h"
#include "trk.h"

namespace {

using pc::format;

constexpr INT32 kLibraryIndent = 152;

constexpr MAPTEXT mapFormatType[] = {{CTRL_FORMAT_CARD, "Format card"}, {CTRL_NO_FORMAT, "No format"}};
constexpr MAPTEXT mapGloamcapState[] = {{CTRL_GLOAMCAP_MONO, "Mono"}, {CTRL_GLOAMCAP_STEREO, "Stereo"}};
constexpr MAPTEXT mapConsoleType[] = {
    {TRK_CONSOLE_BR, "BR"}, {TRK_CONSOLE_MZ, "MZ"}, {TRK_CONSOLE_DT, "DT"}, {TRK_CONSOLE_SV, "SV"}};

void displayFormatCard(INT32 x, INT32 y, INT32 index) {
    constexpr INT32 kIndent = 136;
    const CTRLCARD card = configOf(CTRL_GetConfig).cardConfig[index];
    drawFields(x, y, kIndent,
               {{"card", format("%ld %s", index + 1, card.open ? "open      " : "not open  ")},
                {"Format type", getText(card.formatType, mapFormatType)},
                {"Firmware version", format("%.2f  ", card.firmwareVersion / 100.0)},
                {"Active players", format("%08lx", card.activePlayers)}});
    drawFields(x + 240, y + 32, kIndent,
               {{"IO address", format("0x%3lx   ", card.ioAddress)},
                {"Memory address", format("0x%5lx   ", card.memAddress)},
                {"Gloamcap state", getText(card.gloamcapState, mapGloamcapState)}});
}

void displaySoundCard(INT32 x, INT32 y, INT32 index) {
    const SNDCONFIG config = configOf(SND_GetConfig);
    const SNDPLAYERCONFIG card = index == 0 ? config.player1 : config.player2;
    drawFields(x, y, 160,
               {{"CARD", format("%ld ", index + 1)},
                {"IO address", format("0x%03lx", card.basePort)},
                {"IRQ", format("%ld   ", card.irq)},
                {"DMA config", format("%lx   ", card.dMAConfig)},
                {"Kernal Version", format("%d.%d   ", card.kernalMajor, card.kernalMinor)},
                {"Codefile", format("%-80s", pc::textOf(card.codeFile))}});
}

}  // namespace

void trackerHardware() {
    setupHardwareScreen("TRACKER HARDWARE");
    const TRKCONFIG config = configOf(TRK_GetConfig);
    drawFields(kFieldX, kLibraryY, kLibraryIndent,
               {{"Console type", getText(config.consoleType, mapConsoleType)},
                {"Number of cards", format("%ld", config.numCards)},
                {"Active sensors", format("%08lx", config.activeSensors)}});
    browseCards(TRK_MAX_CARDS, displayTrackerCard);
}

void formatHardware() {
    setupHardwareScreen("FORMAT HARDWARE");
    const CTRLCONFIG config = configOf(CTRL_GetConfig);
    drawFields(kFieldX, kLibraryY, kLibraryIndent,
               {{"Number of cards", format("%ld", config.numCards)},
                {"Active players", format("%08lx", config.activePlayers)}});
    browseCards(CTRL_MAX_CARDS, displayFormatCard);
}

void displaySoundHardware() {
    setupHardwareScreen("SOUND HARDWARE");
    const SNDCONFIG config = configOf(SND_GetConfig);
    drawFields(
        kFieldX, kLibraryY, kLibraryIndent,
        {{"Number of cards", format("%ld", config.numOfCards)}, {"Cards open", format("%lx", +config.cardsOpen)}});
    browseCards(SND_MAX_CARDS, displaySoundCard);
}

void displayNetworkHardware() {
    constexpr INT32 kX = 48, kIndent = 216;
    setupScreen("NETWORK HARDWARE");
    const NETCONFIG config = configOf(NET_GetConfig);
    const NodeAddress node = nodeAt(config.nodeID);
    // The same bytes as text, for a node that has a name. A maker's address begins with a zero, and shows none.
    const std::string name(node.begin(), std::ranges::find(node, 0));
    drawFields(kX, 96, kIndent,
               {{"Node id", address2String(node) + " " + name}, {"IO address", format("%lx", +config.ioAddress)}});
    do {
        const NETCONFIG now = configOf(NET_GetConfig);
        drawFields(kX, 128, kIndent,
                   {{"Packets received", format("%ld  ", +now.numPacketsReceived)},
                    {"Bad packets received", format("%ld  ", +now.numBadPackets)}});
    } while (pollKey() != ESC);
}
