// Finding the SpacePad cards, and leaving them.
#include <algorithm>

#include "config.h"
#include "log.h"
#include "pc/runtime.h"
#include "pc/scan.h"
#include "pc/text.h"
#include "qrcmask.h"
#include "sensor_map.h"
#include "spacepad.h"

namespace {

namespace sp = reg::spacepad;
using trk::SpacePadCommand;
using trk::Words;

constexpr UINT32 kResetMs = 500;
constexpr std::size_t kMostModelWords = 10;
constexpr UINT32 kAllReceivers = (1u << sp::kReceivers) - 1;

bool doReset = true;
bool doSetupFilter = true;

void setSpacePadOptions() {
    doReset = doSetupFilter = true;
    if (auto options = pc::environmentVariable("spacepad")) {
        TRKI_PrintToLogFile("Spacepad environment variable = %s\n", *options);
        std::ranges::replace(*options, ',', ' ');
        pc::Scanner scanner(*options);
        while (const auto word = scanner.word()) {
            if (pc::equalsIgnoringCase(*word, "NORESET")) doReset = false;
            if (pc::equalsIgnoringCase(*word, "NOFILTER")) doSetupFilter = false;
        }
    }
    TRKI_PrintToLogFile("%s\n", doReset ? "Resetting board" : "Not resetting board");
    TRKI_PrintToLogFile("%s\n", doSetupFilter ? "Setting up filter" : "Not setting up filter");
}

bool identify(UINT32 address, int attempt) {
    if (doReset) {
        TRKI_SP_Reset(address);
        pc::delay(kResetMs + attempt);
        const Words stale = TRKI_SP_GetData(address, trk::kLongestReply);
        TRKI_PrintToLogFile("There were %d items of data in the buffer after the reset\n", stale.size());
    }

    TRKI_PrintToLogFile("Attempting to get system model identification\n");
    SpacePadCommand().examine(sp::Model).send(address);
    const Words reply = TRKI_SP_GetDataTimed(trk::kReplySeconds, address, kMostModelWords);
    const std::string model = TRKI_FormatDataByteSwap(trk::bytesOf(reply));
    TRKI_PrintToLogFile("%ld words received\n", reply.size());
    if (!reply.empty()) TRKI_PrintToLogFile("System model identification:\n%s\n", model);

    if (reply.size() != sp::kModelWords || !pc::startsWithIgnoringCase(model, sp::kModel)) return false;
    TRKI_PrintToLogFile("Spacepad at address 0x%x was found on attempt %d\n", address, attempt + 1);
    return true;
}

INT32 readFirmwareVersion(UINT32 address) {
    TRKI_PrintToLogFile("Attempting to get firmware version\n");
    SpacePadCommand().examine(sp::Firmware).send(address);
    INT32 version = 0;
    if (const pc::Bytes reply = trk::bytesOf(TRKI_SP_GetDataTimed(trk::kReplySeconds, address, 1)); !reply.empty()) {
        TRKI_PrintToLogFile("Firmware version:\n%s\n", TRKI_FormatData(reply));
        version = reply[0] * 100 + reply[1];
    }
    TRKI_PrintToLogFile("Firmware version %ld\n", version);
    return version;
}

// A transmitter's half of the receiver-use byte: every other bit.
UINT8 receiverUse(const TRKCARD& card) {
    UINT8 use = 0;
    for (const int sensor : qrc::bitsOf(card.availableSensors & kAllReceivers)) use |= 1 << 2 * sensor;
    return use;
}

void TRKI_SP_SetupSensors(int index, const TRKCARD* firstTransmitter) {
    TRKI_PrintToLogFile("Setting up transmitter receiver relationships\n");
    TRKI_SetHardwareSensors(index, kAllReceivers);

    const TRKCARD& card = TRKI_config.cardConfig[index];
    const UINT8 use = firstTransmitter ? receiverUse(card) << 1 | receiverUse(*firstTransmitter) : receiverUse(card);
    TRKI_PrintToLogFile("Set sensor use to %x\n", use);
    SpacePadCommand().change(sp::ReceiverUse).word(use).word(0).word(0).send(card.ioAddress);
}

const TRKCARD* earlierCardOnSameBoard(int index) {
    const UINT32 address = TRKI_config.cardConfig[index].ioAddress;
    while (index-- > 0) {
        const TRKCARD& card = TRKI_config.cardConfig[index];
        if (card.trackerType == SPACEPAD && card.ioAddress == address) return &card;
    }
    return nullptr;
}

bool openCard(int index) {
    TRKCARD& card = TRKI_config.cardConfig[index];
    const UINT32 address = card.ioAddress;
    TRKI_PrintToLogFile("Trying to open card %ld as a SpacePad at address 0x%lx\n", index + 1, address);

    if (const TRKCARD* first = earlierCardOnSameBoard(index)) {
        card.open = first->open;
        card.firmwareVersion = first->firmwareVersion;
        if (card.open) TRKI_SP_SetupSensors(index, first);
        return card.open;
    }

    card.open = address != 0 && trk::probe([&](int attempt, UINT32) { return identify(address, attempt); });
    if (!card.open) {
        TRKI_PrintToLogFile("Card %ld could not be opened\n", index + 1);
        return false;
    }
    TRKI_PrintToLogFile("Card %ld opened successfully\n", index + 1);
    card.firmwareVersion = readFirmwareVersion(address);
    if (doSetupFilter) TRKI_SP_SetupFilters(index);
    TRKI_SP_SetupSensors(index, nullptr);
    return true;
}

}  // namespace

INT32 TRKI_SP_Open() {
    TRKI_PrintToLogFile("Entering Spacepad Open\n");
    setSpacePadOptions();
    TRKI_SP_ForgetRequests();
    INT32 result = TRK_OK;
    for (int index = 0; index < TRK_MAX_CARDS; ++index) {
        if (TRKI_config.cardConfig[index].trackerType == SPACEPAD && !openCard(index)) result = TRK_ERR_OPEN;
    }
    TRKI_PrintToLogFile("Leaving Spacepad Open\n");
    return result;
}

void TRKI_SP_Close() {
    if (const auto reset = pc::environmentVariable("trkreset")) {
        TRKI_PrintToLogFile("Tracker reset environment variable = %s\n", *reset);
        if (pc::equalsIgnoringCase(*reset, "false")) return;
    }
    for (const TRKCARD& card : TRKI_config.cardConfig) {
        if (card.open && card.trackerType == SPACEPAD && card.ioAddress != 0) TRKI_SP_Reset(card.ioAddress);
    }
}
