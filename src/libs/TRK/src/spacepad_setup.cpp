// What a SpacePad is told at open: filters, frequency, metal compensation and reference frames.
#include <algorithm>
#include <cmath>
#include <optional>

#include "config.h"
#include "log.h"
#include "pc/console.h"
#include "pc/maths.h"
#include "qrcmask.h"
#include "sensor_map.h"
#include "spacepad.h"

namespace {

namespace sp = reg::spacepad;
using qrc::bitsOf;
using trk::SpacePadCommand;

constexpr UINT16 kDefaultVm = 4;
constexpr FLOAT32 kDefaultAlphaMin = 0.1f;
constexpr FLOAT32 kDefaultAlphaMax = 0.9f;
constexpr FLOAT32 kDefaultCompensation = 255;  // beyond the range, so it goes as the largest word

FilterTable<UINT16> TRKI_SP_DCFilterTableVm[TRK_MAX_CARDS];
FilterTable<FLOAT32> TRKI_SP_DCFilterTableAlphaMin[TRK_MAX_CARDS];
FilterTable<FLOAT32> TRKI_SP_DCFilterTableAlphaMax[TRK_MAX_CARDS];
FLOAT32 TRKI_SP_ParallelCompensation[TRK_MAX_SENSORS];
FLOAT32 TRKI_SP_PerpendicularCompensation[TRK_MAX_SENSORS];

UINT16 signedFraction(FLOAT64 value) {
    return static_cast<UINT16>(std::clamp(pc::truncate(value * sp::kUnit), INT16_MIN, INT16_MAX));
}

// Anything outside 0 to 1, a negative value too, goes as the largest word.
UINT16 unsignedFraction(FLOAT64 value) {
    return static_cast<UINT16>(std::min<UINT32>(pc::truncate(value * sp::kUnit), INT16_MAX));
}

INT32 storeCompensation(std::span<FLOAT32> factors, UINT32 sensor, FLOAT32 factor, FLOAT32 least) {
    if (!(factor >= least && factor <= 1)) return TRK_ERR_VALUE;
    if (sensor >= factors.size()) {
        pc::print("Illegal sensor number\n");
        return TRK_ERR_SENSOR;
    }
    factors[sensor] = factor;
    return TRK_OK;
}

template <class Table>
INT32 storeTable(Table (&tables)[TRK_MAX_CARDS], UINT32 card, const Table& table) {
    if (card >= std::size(tables)) return TRK_ERR_CARD;
    tables[card] = table;
    return TRK_OK;
}

void sendTable(UINT32 address, sp::Parameter parameter, const auto& table, auto wordOf) {
    SpacePadCommand command;
    command.change(parameter);
    for (const auto value : table) command.word(wordOf(value));
    command.send(address);
}

std::optional<int> quietestFrequency(UINT32 address) {
    SpacePadCommand().examine(sp::Noise).send(address);
    const trk::Words noise = TRKI_SP_GetDataTimed(trk::kNoiseSeconds, address, sp::kFrequencies);
    if (noise.size() != sp::kFrequencies) {
        const pc::Bytes bytes = trk::bytesOf(noise);
        TRKI_PrintToLogFile("Error getting noise statistics\n%ld bytes received\n%s\n", bytes.size(),
                            TRKI_FormatData(bytes));
        return std::nullopt;
    }
    for (int i = 0; i < sp::kFrequencies; ++i) TRKI_PrintToLogFile("Frequency %ld noise %ld\n", i + 1, noise[i]);
    return std::ranges::min_element(noise) - noise.begin() + 1;
}

std::optional<int> frequencyFor(const TRKCARD& card) {
    if (card.frequency == TRK_FREQUENCY_AUTO) return quietestFrequency(card.ioAddress);
    if (card.frequency >= -sp::kFrequencies && card.frequency < 0) return -card.frequency;
    return std::nullopt;
}

}  // namespace

void TRKI_SP_InitialiseConfigurationValues() {
    for (int card = 0; card < TRK_MAX_CARDS; ++card) {
        TRKI_SP_DCFilterTableVm[card].fill(kDefaultVm);
        TRKI_SP_DCFilterTableAlphaMin[card].fill(kDefaultAlphaMin);
        TRKI_SP_DCFilterTableAlphaMax[card].fill(kDefaultAlphaMax);
    }
    std::ranges::fill(TRKI_SP_ParallelCompensation, kDefaultCompensation);
    std::ranges::fill(TRKI_SP_PerpendicularCompensation, kDefaultCompensation);
}

INT32 TRKI_SP_SetParallelCompensation(UINT32 sensor, FLOAT32 factor) {
    return storeCompensation(TRKI_SP_ParallelCompensation, sensor, factor, 0);
}

INT32 TRKI_SP_SetPerpendicularCompensation(UINT32 sensor, FLOAT32 factor) {
    return storeCompensation(TRKI_SP_PerpendicularCompensation, sensor, factor, -1);
}

INT32 TRKI_SP_SetDCFilterTableVm(UINT32 card, const FilterTable<UINT16>& table) {
    return storeTable(TRKI_SP_DCFilterTableVm, card, table);
}

INT32 TRKI_SP_SetDCFilterTableAlphaMin(UINT32 card, const FilterTable<FLOAT32>& table) {
    return storeTable(TRKI_SP_DCFilterTableAlphaMin, card, table);
}

INT32 TRKI_SP_SetDCFilterTableAlphaMax(UINT32 card, const FilterTable<FLOAT32>& table) {
    return storeTable(TRKI_SP_DCFilterTableAlphaMax, card, table);
}

void TRKI_SP_SetupFilters(int card) {
    const UINT32 address = TRKI_config.cardConfig[card].ioAddress;
    TRKI_PrintToLogFile("Set filters for card %ld\n", card + 1);
    sendTable(address, sp::FilterVm, TRKI_SP_DCFilterTableVm[card], std::identity());
    sendTable(address, sp::AlphaMin, TRKI_SP_DCFilterTableAlphaMin[card], unsignedFraction);
    sendTable(address, sp::AlphaMax, TRKI_SP_DCFilterTableAlphaMax[card], unsignedFraction);
}

INT32 TRKI_SP_SetFrequency(UINT32 cards, const TRKCONFIG* config) {
    for (const int index : bitsOf(cards)) {
        const TRKCARD& card = config->cardConfig[index];
        if (card.trackerType != SPACEPAD || card.ioAddress == 0) continue;
        if (const auto frequency = frequencyFor(card)) {
            TRKI_PrintToLogFile("Change SpacePad frequency to %ld\n", *frequency);
            SpacePadCommand().change(sp::Frequency).byte(*frequency).send(card.ioAddress);
        }
    }
    return TRK_OK;
}

INT32 TRKI_SP_SetMetalCompensation(UINT32 sensors) {
    for (const int sensor : bitsOf(sensors & TRKI_SP_activeSensors)) {
        const TRKISENSORMAP& row = TRKI_sw_2_hw_map[sensor];
        const FLOAT32 parallel = TRKI_SP_ParallelCompensation[sensor];
        const FLOAT32 perpendicular = TRKI_SP_PerpendicularCompensation[sensor];
        TRKI_PrintToLogFile("Set metal compensation for sensor %ld. Parallel %7.3f, perpendicular %6.3f\n", sensor + 1,
                            parallel, perpendicular);
        SpacePadCommand::to(row.hwSensorNum)
            .change(sp::Compensation)
            .word(unsignedFraction(parallel))
            .word(signedFraction(perpendicular))
            .send(row.ioAddress);
    }
    return TRK_OK;
}

INT32 TRKI_SP_SetReferenceFrame(UINT32 sensors, const TRKCONFIG* config) {
    for (const int sensor : bitsOf(sensors & TRKI_SP_activeSensors)) {
        const TRKISENSORMAP& row = TRKI_sw_2_hw_map[sensor];
        const TRKREC& frame = config->sensorConfig[sensor].envOffset;
        TRKI_PrintToLogFile("About to set Reference Frame : using Az = %f, El = %f, Rl = %f\n", frame.az, frame.el,
                            frame.rl);

        SpacePadCommand command = SpacePadCommand::to(row.hwSensorNum).byte(sp::ReferenceFrame);
        for (const FLOAT64 angle : {frame.az, frame.el, frame.rl})
            command.word(signedFraction(std::sin(angle))).word(signedFraction(std::cos(angle)));
        command.send(row.ioAddress);
        SpacePadCommand().change(sp::PositionsInFrame).byte(TRUE).send(row.ioAddress);
    }
    return TRK_OK;
}
