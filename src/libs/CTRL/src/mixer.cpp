// The mixer's registers cannot be read, so the wanted state of every card is kept here.
#include <algorithm>

#include "cards.h"
#include "driver.h"
#include "pc/maths.h"
#include "pc/ports.h"
#include "qrcmask.h"
#include "registers/format_card.h"

using namespace ctrl;
using qrc::bitsOf;

namespace {

namespace fcd = reg::format_card;

enum Limit { Min, Max };
enum Channel { Left, Right };

constexpr UINT8 kDefaultVolume = 128;
constexpr int kLevels = 256;
constexpr UINT32 kNowhere = 0;
constexpr UINT32 kMasters = CTRL_SIGNAL_GLOAMCAP_MASTER | CTRL_SIGNAL_EXTERNAL_MASTER;
constexpr UINT32 kBuses = CTRL_TO_GLOAMCAP | CTRL_TO_EXTERNAL;

struct SignalRow {
    UINT32 code;
    UINT8 mixerRegister;
    UINT8 loudest;
};
constexpr SignalRow signalList[] = {
    {CTRL_SIGNAL_GLOAMCAP, fcd::HeadsetBus, fcd::kSourceMax},
    {CTRL_SIGNAL_EXTERNAL, fcd::ExternalBus, fcd::kSourceMax},
    {CTRL_SIGNAL_FX, fcd::Fx, fcd::kSourceMax},
    {CTRL_SIGNAL_CD, fcd::Cd, fcd::kSourceMax},
    {CTRL_SIGNAL_MIC, fcd::Mic, fcd::kSourceMax},
    {CTRL_SIGNAL_MICNET, fcd::NetworkMic, fcd::kSourceMax},
    {CTRL_SIGNAL_AUX1, fcd::Aux1, fcd::kSourceMax},
    {CTRL_SIGNAL_AUX2, fcd::Aux2, fcd::kSourceMax},
    {CTRL_SIGNAL_GLOAMCAP_MASTER, fcd::HeadsetMaster, fcd::kHeadsetMasterMax},
    {CTRL_SIGNAL_EXTERNAL_MASTER, fcd::ExternalMaster, fcd::kExternalMasterMax},
};
constexpr std::size_t kSignals = std::size(signalList);

struct SIGNAL {
    UINT8 volume[2][2];     // by Limit, then Channel
    FLOAT32 fade[2];        // by Channel
    UINT32 destination[2];  // by Channel; for a master, anything but kNowhere means on
    BOOL changed;
};

SIGNAL signalData[CTRL_MAX_CARDS][kSignals];

// The first row that the mask selects, or kSignals.
std::size_t rowOf(UINT32 signals) {
    return std::ranges::find_if(signalList, [&](const SignalRow& row) { return row.code & signals; }) - signalList;
}

const SIGNAL* firstSignal(UINT32 players, UINT32 signals) {
    const CTRLCARD* card = firstCardServing(players);
    const std::size_t row = rowOf(signals);
    return card && row < kSignals ? &signalData[indexOf(*card)][row] : nullptr;
}

Channel channelRead(UINT32 channels) { return channels & CTRL_RIGHT ? Right : Left; }

// Calls edit(the card's signals, row, channel) for everything selected, and updates the mixers.
INT32 editSignals(UINT32 players, UINT32 signals, UINT32 channels, auto edit) {
    for (const CTRLCARD& card : CardsServing(allCards(), players)) {
        SIGNAL* cardSignals = signalData[indexOf(card)];
        for (std::size_t row = 0; row < kSignals; ++row) {
            if (!(signalList[row].code & signals)) continue;
            for (const int channel : bitsOf(channels & CTRL_BOTH_CHANNELS)) edit(cardSignals, row, channel);
            cardSignals[row].changed = TRUE;
        }
        CTRLI_FCD_UpdateMixer(indexOf(card));
    }
    return CTRL_OK;
}

void route(SIGNAL* cardSignals, std::size_t row, int channel, UINT32 destination) {
    const UINT32 code = signalList[row].code;
    if (code == destination) return;
    if ((code | destination) == kBuses) {  // the two buses must never feed each other
        SIGNAL& otherBus = cardSignals[rowOf(destination)];
        otherBus.destination[channel] = kNowhere;
        otherBus.changed = TRUE;
    }
    cardSignals[row].destination[channel] = destination;
}

UINT8 mixerValue(const CTRLCARD& card, const SignalRow& row, const SIGNAL& signal, Channel channel) {
    const UINT32 destination = signal.destination[channel];
    if (destination == kNowhere) return 0;

    const int low = signal.volume[Min][channel];
    const int high = signal.volume[Max][channel];
    const FLOAT64 offset = row.code == CTRL_SIGNAL_MIC ? card.micOffset : 0;
    const int level = std::clamp(pc::truncate(low + (high - low) * signal.fade[channel] + offset), 0, kLevels - 1);
    const int steps = level * (row.loudest + 1) / kLevels;
    const bool external = destination == CTRL_TO_EXTERNAL && !(row.code & kMasters);
    return static_cast<UINT8>(external ? steps | fcd::kSourceToExternal : steps);
}

void writeMixer(const CTRLCARD& card, UINT8 mixerRegister, UINT8 value) {
    if (!hasPorts(card)) return;
    pc::out8(card.ioAddress + fcd::Mixer, mixerRegister);
    pc::out8(card.ioAddress + fcd::Mixer, value);
}

}  // namespace

void CTRLI_FCD_UpdateMixer(UINT32 index) {
    const CTRLCARD& card = CTRLI_config.cardConfig[index];
    for (std::size_t i = 0; i < kSignals; ++i) {
        const SignalRow& row = signalList[i];
        SIGNAL& signal = signalData[index][i];
        if (!signal.changed) continue;

        const UINT8 left = mixerValue(card, row, signal, Left);
        const UINT8 right = mixerValue(card, row, signal, Right);
        if (left == right) {
            writeMixer(card, row.mixerRegister, left);
        } else {
            writeMixer(card, row.mixerRegister | fcd::kLeftOnly, left);
            writeMixer(card, row.mixerRegister | fcd::kRightOnly, right);
        }
        signal.changed = FALSE;
    }
}

void CTRLI_FCD_ResetMixer(UINT32 index) {
    for (std::size_t row = 0; row < kSignals; ++row) {
        const UINT32 code = signalList[row].code;
        const UINT32 destination = code == CTRL_SIGNAL_GLOAMCAP_MASTER   ? CTRL_TO_GLOAMCAP
                                   : code == CTRL_SIGNAL_EXTERNAL_MASTER ? CTRL_TO_EXTERNAL
                                                                         : kNowhere;
        signalData[index][row] = {.volume = {{kDefaultVolume, kDefaultVolume}, {kDefaultVolume, kDefaultVolume}},
                                  .fade = {1, 1},
                                  .destination = {destination, destination},
                                  .changed = TRUE};
    }
    CTRLI_FCD_UpdateMixer(index);
    for (const UINT8 tone : {fcd::Bass, fcd::Treble}) writeMixer(CTRLI_config.cardConfig[index], tone, fcd::kToneFlat);
}

INT32 CTRLI_FCD_SetVolume(UINT32 players, UINT32 signals, UINT32 limits, UINT32 channels, UINT8 volume) {
    return editSignals(players, signals, channels, [&](SIGNAL* cardSignals, std::size_t row, int channel) {
        for (const int limit : bitsOf(limits & CTRL_BOTH_LIMITS)) cardSignals[row].volume[limit][channel] = volume;
    });
}

INT32 CTRLI_FCD_SetFade(UINT32 players, UINT32 signals, UINT32 channels, FLOAT32 fade) {
    const FLOAT32 limited = fade <= 1 ? std::max(fade, 0.0f) : 1;  // what is no number becomes 1
    return editSignals(players, signals, channels, [&](SIGNAL* cardSignals, std::size_t row, int channel) {
        cardSignals[row].fade[channel] = limited;
    });
}

INT32 CTRLI_FCD_SwitchAudio(UINT32 players, UINT32 signals, UINT32 destinations, UINT32 channels, UINT32 on) {
    const UINT32 destination = (destinations & kBuses) == kBuses ? CTRL_TO_GLOAMCAP : destinations;
    if (destination == kNowhere) return CTRL_OK;
    return editSignals(players, signals, channels, [&](SIGNAL* cardSignals, std::size_t row, int channel) {
        if (on)
            route(cardSignals, row, channel, destination);
        else if (UINT32& present = cardSignals[row].destination[channel]; present == destination)
            present = kNowhere;
    });
}

INT32 CTRLI_FCD_GetVolume(UINT32 players, UINT32 signals, UINT32 limits, UINT32 channels, UINT8* volume) {
    const SIGNAL* signal = firstSignal(players, signals);
    if (!signal) return CTRL_ERR_SIGNAL;
    *volume = signal->volume[limits & CTRL_LIMIT_MIN ? Min : Max][channelRead(channels)];
    return CTRL_OK;
}

INT32 CTRLI_FCD_GetFade(UINT32 players, UINT32 signals, UINT32 channels, FLOAT32* fade) {
    const SIGNAL* signal = firstSignal(players, signals);
    if (!signal) return CTRL_ERR_SIGNAL;
    *fade = signal->fade[channelRead(channels)];
    return CTRL_OK;
}

INT32 CTRLI_FCD_GetAudioSwitch(UINT32 players, UINT32 signals, UINT32 destination, UINT32 channels, UINT32* on) {
    const SIGNAL* signal = firstSignal(players, signals);
    if (!signal) return CTRL_ERR_SIGNAL;
    const UINT32 present = signal->destination[channelRead(channels)];
    *on = signalList[rowOf(signals)].code & kMasters ? present != kNowhere : present == destination;
    return CTRL_OK;
}
