#include "no_tracker.h"

#include <numbers>

#include "config.h"
#include "pc/runtime.h"
#include "qrcmask.h"
#include "sensor_map.h"

namespace {

constexpr FLOAT64 kRandomSpanMm = 1000;
constexpr FLOAT64 kFullTurn = 2 * std::numbers::pi;

FLOAT32 aboutZero(FLOAT64 span) { return static_cast<FLOAT32>((pc::rand() - pc::kRandMax / 2) * span / pc::kRandMax); }

TRKREC randomRecord() {
    TRKREC record;
    for (FLOAT32* distance : {&record.x, &record.y, &record.z}) *distance = aboutZero(kRandomSpanMm);
    for (FLOAT32* angle : {&record.el, &record.rl, &record.az}) *angle = aboutZero(kFullTurn);
    return record;
}

}  // namespace

INT32 TRKI_NT_Open() {
    for (int index = 0; index < TRKI_config.numCards; ++index) {
        TRKCARD& card = TRKI_config.cardConfig[index];
        const bool simulated = card.trackerType == FIXED_TRACKER || card.trackerType == RANDOM_TRACKER1;
        if (!simulated && card.trackerType != NO_TRACKER) continue;
        card.firmwareVersion = 0;
        card.serialPort = TRK_NO_PORT;
        card.ioAddress = 0;
        card.open = simulated;
        TRKI_SetHardwareSensors(index, simulated ? TRK_ALL : 0);
    }
    return TRK_OK;
}

INT32 TRKI_NT_GetRawTrackerRecord(UINT32 sensors, TRKREC* records) {
    for (const int sensor : qrc::bitsOf(sensors & TRKI_NT_activeSensors)) {
        const bool random = TRKI_sw_2_hw_map[sensor].trackerType == RANDOM_TRACKER1;
        records[qrc::slotOf(sensor, sensors)] = random ? randomRecord() : TRKREC{};
    }
    return TRK_OK;
}

INT32 TRKI_NT_GetSensorError(UINT32 sensors, INT32* errors) {
    for (const int sensor : qrc::bitsOf(sensors & TRKI_NT_activeSensors))
        errors[qrc::slotOf(sensor, sensors & TRKI_config.activeSensors)] = 0;
    return TRK_OK;
}
