// What the host drives through a card's mailbox: lights, backlight, counter, siren and coin line.
#include "cards.h"
#include "driver.h"
#include "pc/timing.h"
#include "registers/format_card.h"

using namespace ctrl;

namespace {

namespace fcd = reg::format_card;

constexpr UINT32 kCoinPulseMs = 50;
constexpr UINT32 kCounterPulseMs = 100;
constexpr UINT8 kCounterLines = 8;

INT32 latchOutputs(const CTRLCARD& card) { return CTRLI_FCD_SendCommand(card.memAddress, fcd::LatchOutputs); }

INT32 driveCoinLine(const CTRLCARD& card, bool atRest) {
    setBits(card, fcd::Effects, fcd::kCoinLine, atRest);
    return latchOutputs(card);
}

void driveCounter(const CTRLCARD& card, UINT8 lines) {
    pc::poke8(card.memAddress + fcd::CounterOutput, lines);
    latchOutputs(card);
}

bool backlightEnabled(const CTRLCARD& card) { return readByte(card, fcd::BacklightStatus) & fcd::kBacklightEnabled; }

bool creditWaiting(const CTRLCARD& card) { return readByte(card, fcd::Console) & fcd::kCreditWaiting; }

}  // namespace

INT32 CTRLI_FCD_SetLights(UINT32 players, UINT32 lights, UINT32 state) {
    INT32 result = state <= CTRL_FLASH ? CTRL_OK : CTRL_ERR_OPERATION;
    for (const CTRLCARD& card : cardsServing(players)) {
        if (!hasWindow(card)) continue;
        setBits(card, fcd::Lamps, lights & fcd::kLightBits, state == CTRL_ON || state == CTRL_FLASH);
        setBits(card, fcd::LampFlash, lights & fcd::kLightBits, state == CTRL_FLASH);
        if (const INT32 error = latchOutputs(card)) result = error;
    }
    return result;
}

INT32 CTRLI_FCD_GetLights(UINT32 players, UINT32 lights, UINT32* states) {
    for (const CTRLCARD& card : cardsServing(players)) {
        const UINT8 lit = readByte(card, fcd::Lamps);
        const UINT8 flashing = readByte(card, fcd::LampFlash);
        for (UINT32 light = CTRL_LIGHT1; light <= CTRL_LIGHT4; light <<= 1) {
            if (lights & light) *states++ = !(lit & light) ? CTRL_OFF : flashing & light ? CTRL_FLASH : CTRL_ON;
        }
    }
    return CTRL_OK;
}

INT32 CTRLI_FCD_SetGloamcapBrightness(UINT32 players, UINT8 level) {
    INT32 result = CTRL_OK;
    for (const CTRLCARD& card : openCardsServing(players)) {
        pc::poke8(card.memAddress + fcd::Backlight, level);
        if (level == 0) {
            CTRLI_FCD_SendCommand(card.memAddress, fcd::BacklightOff);
            continue;
        }
        // The second goes only once the first is done, so the status is up to date afterwards.
        CTRLI_FCD_SendCommand(card.memAddress, fcd::BacklightOn);
        CTRLI_FCD_SendCommand(card.memAddress, fcd::BacklightOn);
        if (!backlightEnabled(card)) result = CTRL_ERR_BACKLIGHT;
    }
    return result;
}

INT32 CTRLI_FCD_GetGloamcapBrightness(UINT32 players, UINT8* levels) {
    for (const CTRLCARD& card : cardsServing(players))
        *levels++ = backlightEnabled(card) ? readByte(card, fcd::Backlight) : 0;
    return CTRL_OK;
}

INT32 CTRLI_FCD_SetCounterOutput(UINT32 players, UINT8 bit, UINT8 value) {
    const UINT8 lines = bit < kCounterLines ? (value & 1) << bit : 0;
    for (const CTRLCARD& card : openCardsServing(players)) driveCounter(card, lines);
    return CTRL_OK;
}

INT32 CTRLI_FCD_PulseCounter(UINT32 players) {
    for (const CTRLCARD& card : openCardsServing(players)) {
        driveCounter(card, 1);
        pc::delay(kCounterPulseMs);
        driveCounter(card, 0);
    }
    return CTRL_OK;
}

INT32 CTRLI_FCD_CheckSecurity() {
    constexpr UINT8 kBothPlugs = fcd::kHeadsetPlugged | fcd::kJoystickPlugged;
    INT32 result = CTRL_OK;
    for (const CTRLCARD& card : allCards()) {
        if (!card.open || (readByte(card, fcd::Console) & kBothPlugs) == kBothPlugs) continue;
        setBits(card, fcd::Lamps, fcd::kSiren, true);
        setBits(card, fcd::LampFlash, fcd::kSiren, true);
        latchOutputs(card);
        result = CTRL_ERR_SECURITY;
    }
    return result;
}

INT32 CTRLI_FCD_GetCredit(UINT32 players) {
    const CTRLCARD* card = firstCardServing(players);
    return card ? creditWaiting(*card) : CTRL_ERR_PLAYER;
}

INT32 CTRLI_FCD_RemoveCredit(UINT32 players) {
    const CTRLCARD* card = firstCardServing(players);
    if (!card) return CTRL_ERR_PLAYER;
    if (!creditWaiting(*card)) return 0;

    // Either time-out means that the card never saw the line fall, so the coin is still there.
    const INT32 falling = driveCoinLine(*card, false);
    pc::delay(kCoinPulseMs);
    const INT32 rising = driveCoinLine(*card, true);
    return falling != CTRL_OK || rising != CTRL_OK ? CTRL_ERR_TIMEOUT : 1;
}
