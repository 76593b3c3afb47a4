#include "sensor_map.h"

#include <algorithm>

#include "config.h"
#include "qrcmask.h"

constinit TRKISENSORMAP TRKI_sw_2_hw_map[TRK_MAX_SENSORS];
UINT32 TRKI_IT_activeSensors = 0;
UINT32 TRKI_NT_activeSensors = 0;
UINT32 TRKI_SP_activeSensors = 0;

namespace {

UINT32 hardwareSensors[TRK_MAX_CARDS];

void cutToHardware(int cardIndex) {
    TRKCARD& card = TRKI_config.cardConfig[cardIndex];
    card.availableSensors = 0;
    for (int sensor = 0; sensor < TRK_MAX_SENSORS; ++sensor) {
        const UINT32 code = card.sensorMap[sensor];
        if (std::has_single_bit(code) && (code & hardwareSensors[cardIndex])) card.availableSensors |= 1u << sensor;
    }
    card.activeSensors &= card.availableSensors;
}

void claimSensors(int cardIndex) {
    const TRKCARD& card = TRKI_config.cardConfig[cardIndex];
    for (const int sensor : qrc::bitsOf(card.activeSensors)) {
        const UINT32 code = card.sensorMap[sensor];
        TRKI_config.sensorConfig[sensor].hwSensorCode = code;
        TRKI_config.sensorConfig[sensor].cardIndex = cardIndex;
        TRKI_sw_2_hw_map[sensor] = {card.trackerType, cardIndex, card.ioAddress, card.serialPort,
                                    std::countr_zero(code) + 1};
    }
    TRKI_config.activeSensors |= card.activeSensors;
}

void assignDriver(int sensor) {
    const TRKISENSORMAP& row = TRKI_sw_2_hw_map[sensor];
    const UINT32 bit = 1u << sensor;
    if (row.trackerType == FIXED_TRACKER || row.trackerType == RANDOM_TRACKER1) TRKI_NT_activeSensors |= bit;
    if (row.trackerType == INSIDETRAK && row.ioAddress != 0) TRKI_IT_activeSensors |= bit;
    if (row.trackerType == SPACEPAD && row.ioAddress != 0) TRKI_SP_activeSensors |= bit;
}

}  // namespace

void TRKI_SetHardwareSensors(int cardIndex, UINT32 hardware) {
    hardwareSensors[cardIndex] = hardware;
    cutToHardware(cardIndex);
}

void TRKI_ClearSensorMaps() {
    std::ranges::fill(TRKI_sw_2_hw_map, TRKISENSORMAP{});
    TRKI_IT_activeSensors = TRKI_NT_activeSensors = TRKI_SP_activeSensors = 0;
    TRKI_config.activeSensors = 0;
    for (TRKSENSOR& sensor : TRKI_config.sensorConfig) {
        sensor.hwSensorCode = 0;
        sensor.cardIndex = -1;
    }
}

void TRKI_RebuildSensorMaps() {
    TRKI_ClearSensorMaps();
    for (int card = 0; card < TRKI_config.numCards; ++card) {
        if (!TRKI_config.cardConfig[card].open) continue;
        cutToHardware(card);
        claimSensors(card);  // a later card takes a sensor from an earlier one
    }
    for (const int sensor : qrc::bitsOf(TRKI_config.activeSensors)) assignDriver(sensor);
}
