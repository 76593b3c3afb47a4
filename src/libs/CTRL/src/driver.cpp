// Opening a format card, its mailbox, and test access to its window.
#include "driver.h"

#include <algorithm>
#include <utility>

#include "cards.h"
#include "master_clock.h"
#include "pc/memory.h"
#include "pc/ports.h"
#include "pc/result.h"
#include "pc/timing.h"
#include "registers/format_card.h"

namespace {

namespace fcd = reg::format_card;

constexpr FLOAT32 kMailboxTimeOut = 2.0f;  // seconds
constexpr UINT32 kProcessorTestMs = 300;

FLOAT32 CTRLI_timeOutValue = 0;

// Runs of register numbers, each of which stands for a run of window offsets.
struct RegisterRun {
    UINT32 first, last;
    UINT32 offset;
};
constexpr RegisterRun registerMap[] = {
    {0, 0, fcd::Firmware},
    {1, 19, fcd::PacketCounter},
    {20, 22, fcd::MicPeak},
    {23, 31, fcd::Mailbox},
};

pc::Result<UINT32> registerAddress(INT32 index, UINT32 number) {
    const auto run = std::ranges::find_if(registerMap, [&](const RegisterRun& r) { return number <= r.last; });
    if (run == std::end(registerMap)) return pc::Failure{CTRL_ERR_VALUE};
    if (static_cast<UINT32>(index) >= CTRL_MAX_CARDS) return pc::Failure{CTRL_ERR_CARD};
    const CTRLCARD& card = CTRLI_config.cardConfig[index];
    if (!ctrl::hasWindow(card)) return pc::Failure{CTRL_ERR_CARD};
    return card.memAddress + run->offset + (number - run->first);
}

bool identifiesItself(const CTRLCARD& card) {
    if (!ctrl::hasWindow(card)) return false;
    const UINT8 identity = pc::peek8(card.memAddress + fcd::Identity);
    return identity == fcd::kIdentityA || identity == fcd::kIdentityB;
}

bool processorRuns(const CTRLCARD& card) {
    const UINT32 before = pc::peek32(card.memAddress + fcd::PacketCounter);
    pc::delay(kProcessorTestMs);
    return pc::peek32(card.memAddress + fcd::PacketCounter) > before;
}

// The card gives two BCD digits, and the version counts in hundreds and tens: 0x12 is 120.
INT32 firmwareVersionOf(const CTRLCARD& card) {
    constexpr int kDigitBits = 4;
    constexpr UINT8 kLowDigit = 0x0F;
    const UINT8 digits = pc::peek8(card.memAddress + fcd::Firmware);
    return (digits >> kDigitBits) * 100 + (digits & kLowDigit) * 10;
}

INT32 openCard(CTRLCARD& card) {
    card.open = FALSE;
    if (!identifiesItself(card)) return CTRL_ERR_NO_FORMAT_C;
    if ((card.flags & CTRL_FLAG_TEST_PROCESSOR) && !processorRuns(card)) return CTRL_ERR_NO_FORMAT_D;
    card.open = TRUE;
    card.firmwareVersion = firmwareVersionOf(card);

    if (ctrl::hasPorts(card)) {
        CTRLI_FCD_InitTimers(card.ioAddress);
        const bool mono = card.gloamcapState == CTRL_GLOAMCAP_MONO;
        pc::out8(card.ioAddress + fcd::HeadsetMode, mono ? fcd::kHeadsetMono : fcd::kHeadsetStereo);
    }
    ctrl::setBits(card, fcd::Effects, fcd::kCoinLine, true);
    CTRLI_FCD_SendCommand(card.memAddress, fcd::LatchOutputs);
    CTRLI_FCD_ResetMixer(ctrl::indexOf(card));
    return CTRL_OK;
}

}  // namespace

INT32 CTRLI_FCD_Open() {
    INT32 result = CTRL_OK;
    for (CTRLCARD& card : CTRLI_config.cardConfig) {
        if (card.formatType != CTRL_FORMAT_CARD) continue;
        if (const INT32 error = openCard(card)) result = error;
    }
    return result;
}

INT32 CTRLI_FCD_Close() {
    CTRLI_FCD_SetGloamcapBrightness(CTRL_ALL_PLAYERS, 0);
    return CTRL_OK;
}

INT32 CTRLI_FCD_SendCommand(UINT32 window, UINT8 command, UINT32 commandDelay) {
    if (window == 0) return CTRL_OK;

    const INT32 start = pc::processClock();
    CTRLI_timeOutValue = 0;
    while (pc::peek8(window + fcd::Mailbox) != fcd::Idle) {
        CTRLI_timeOutValue = static_cast<FLOAT32>(pc::processClock() - start) / pc::kClockTicksPerSecond;
        if (CTRLI_timeOutValue > kMailboxTimeOut) return CTRL_ERR_TIMEOUT;
    }

    if (commandDelay > 0) pc::delay(commandDelay);
    if (command == fcd::LatchOutputs) pc::poke8(window + fcd::ProcessorCommand, 0);
    pc::poke8(window + fcd::Mailbox, command);
    return CTRL_OK;
}

FLOAT32 CTRLI_FCD_GetTimeOutValue() { return std::exchange(CTRLI_timeOutValue, 0); }

INT32 CTRLI_FCD_ReadRegister(INT32 card, UINT32 number) {
    const auto address = registerAddress(card, number);
    return address ? pc::peek8(*address) : address.error();
}

INT32 CTRLI_FCD_WriteRegister(INT32 card, UINT32 number, UINT8 value) {
    const auto address = registerAddress(card, number);
    if (!address) return address.error();
    pc::poke8(*address, value);
    return CTRL_OK;
}
