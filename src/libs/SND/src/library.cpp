// Opening and closing.
#include <algorithm>

#include "card.h"
#include "config.h"
#include "host_command.h"
#include "log.h"
#include "qrcversion.h"
#include "snd_dma.h"

using sndi::config;

namespace {

constexpr auto kMarkers = qrc::Markers::library("SND", SND_VERSION);

SNDCONFIG initConfig{};  // each card's kernel as it was found

VOID SNDI_Dummy() { kMarkers.keep(); }

UINT8 cardCount() { return std::min(config.numOfCards, SND_MAX_CARDS); }

bool openCard(UINT8 Player) {
    SNDPLAYERCONFIG& card = sndi::playerOf(config, Player);
    if (SND_ConfigureSoundscape(&card, &sndi::playerOf(initConfig, Player), TRUE, Player) != 0) {
        SND_DebugPrint("Configure SoundScape Card%d failed...\n", Player);
        SND_DebugPrint("Failed to configure card %d\n", Player);
        return false;
    }
    if (SND_OpenHostDriver(card.basePort, card.irq, Player) != 0) return false;
    SND_GetFirmwareVersion(&card, Player);
    SND_OpenMIDIDriver(Player);
    config.cardsOpen |= 1U << (Player - 1);
    if (Player == 2 && sndi::HostCommand(reg::sound_kernel::SecondCard).send(Player) == 0) SND_WaitForAck(Player);
    return true;
}

// The kernels keep running. Last opened is first closed, so that cards on one line put its vector back.
INT32 SND_CloseSoundscapeDriver() {
    for (UINT8 Player = SND_MAX_CARDS; Player >= 1; --Player) {
        const SNDPLAYERCONFIG& card = sndi::playerOf(config, Player);
        SND_CloseMIDIDriver(Player);
        SND_CloseHostDriver(card.basePort, card.irq, Player);
    }
    config.cardsOpen = 0;
    return 0;
}

void logCards() {
    for (UINT8 Player = 1; Player <= cardCount(); ++Player) {
        const SNDPLAYERCONFIG& card = sndi::playerOf(config, Player);
        SND_DebugPrint("\nCard %d at address 0x%x using Interrupt %d\n", Player, UINT16{card.basePort}, card.irq);
    }
}

INT32 SND_InternalOpen(const CHAR* version) {
    if (!qrc::isVersion(version, SND_VERSION)) {
        SND_PrintError(SND_ERR_VERSION);
        return SND_ERR_VERSION;
    }
    SND_CloseSoundscapeDriver();  // of an earlier open
    config.debug = FALSE;
    if (!sndi::ConfigModified) {
        SND_DefaultConfig(&config);
        SND_ReadConfig(&config);
    }
    SND_DebugPrint("Opening Sound Library Version %s\n\n", SND_VERSION);
    SND_DebugPrint("%d Cards found in config.qrc\n", config.numOfCards);
    if (config.numOfCards == 0) return 0;
    logCards();

    if (const INT32 error = SNDI_OpenDMA(config.dmaAllocation)) {
        SND_DebugPrint("Unable to open DMA Facilities\n");
        return error;
    }
    SND_DebugPrint("DMA Opened and initalised\n");
    if (const INT32 error = SNDI_InitDMAModule(&config)) return error;

    bool allOpen = true;
    for (UINT8 Player = 1; Player <= cardCount(); ++Player) allOpen &= openCard(Player);
    return allOpen ? 0 : SND_ERR_CARDS_NOT_OPEN;
}

}  // namespace

INT32 SND_Open(const CHAR* version) {
    if (!sndi::ConfigModified) SNDI_CheckLogging();
    SNDI_Dummy();
    const INT32 result = SND_InternalOpen(version);
    SND_DebugPrint("SND_Open call returned %d\n\n", result);
    config.open = TRUE;
    return result;
}

INT32 SND_Close() {
    SNDI_CloseDMA();
    if (SND_CloseSoundscapeDriver() != 0) return SND_ERR_CLOSE_DRIVER;
    config.open = FALSE;
    SND_CloseLog();
    return 0;
}

INT32 SND_PrintVersion() {
    kMarkers.printVersion();
    return 0;
}
