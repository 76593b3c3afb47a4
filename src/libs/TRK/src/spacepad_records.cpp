// A SpacePad's point records.
#include <algorithm>

#include "qrcmask.h"
#include "sensor_map.h"
#include "spacepad.h"

namespace {

namespace sp = reg::spacepad;
using qrc::bitsOf;

constexpr int kRecordPolls = 5000;

std::array<INT16, sp::kRecordWords> saveData[TRK_MAX_SENSORS];  // each sensor's last good record
QRCMAT TRKI_SP_SensorOffset[TRK_MAX_SENSORS];
QRCMAT TRKI_SP_WorldOffset[TRK_MAX_SENSORS];
UINT32 pendingRequests = 0;  // a sensor mask
UINT32 nGoodRecords = 0;
UINT32 nBadRecords = 0;

void refresh(int sensor) {
    const UINT32 address = TRKI_sw_2_hw_map[sensor].ioAddress;
    TRKI_SP_RequestPointRecord(1u << sensor);
    const trk::Words words = trk::readRecord(kRecordPolls, sp::kRecordWords,
                                             [&](std::size_t most) { return TRKI_SP_GetData(address, most); });
    pendingRequests &= ~(1u << sensor);

    if (words.size() == sp::kRecordWords) {
        std::ranges::copy(words, saveData[sensor].begin());
        ++nGoodRecords;
    } else {
        ++nBadRecords;
    }
}

TRKREC recordOf(std::span<const INT16> words) {
    const auto distance = [&](int i) { return static_cast<FLOAT32>(words[i] * sp::kMillimetresPerCount); };
    const auto angle = [&](int i) { return static_cast<FLOAT32>(words[i] * sp::kRadiansPerCount); };
    return {distance(sp::Right), distance(sp::Forward), -distance(sp::Down),
            -angle(sp::Heading), angle(sp::Elevation),  angle(sp::Roll)};
}

}  // namespace

const QRCMAT* TRKI_SetMatrix(const QRCMAT* source, QRCMAT* destination) {
    MAT_Copy(source, destination);
    return source;
}

INT32 TRKI_SP_SetWorldOffset(UINT32 sensors, const TRKCONFIG* config) {
    for (const int sensor : bitsOf(sensors & TRKI_SP_activeSensors)) {
        QRCMAT world;
        MAT_RecToMat(&config->sensorConfig[sensor].worldOffset, &world);
        MAT_Invert(&world, &TRKI_SP_WorldOffset[sensor]);
    }
    return TRK_OK;
}

INT32 TRKI_SP_SetSensorOffset(UINT32 sensors, const TRKCONFIG* config) {
    for (const int sensor : bitsOf(sensors)) {
        const TRKREC& offset = config->sensorConfig[sensor].sensorOffset;
        MAT_AnglesToMatFn(offset.az, offset.el, offset.rl, nullptr, &TRKI_SP_SensorOffset[sensor]);
    }
    return TRK_OK;
}

INT32 TRKI_SP_RequestPointRecord(UINT32 sensors) {
    const UINT32 idle = sensors & TRKI_SP_activeSensors & ~pendingRequests;
    if (idle == 0) return TRK_OK;
    const int sensor = std::countr_zero(idle);
    const TRKISENSORMAP& row = TRKI_sw_2_hw_map[sensor];
    pendingRequests |= 1u << sensor;
    return trk::SpacePadCommand::to(row.hwSensorNum).byte(sp::Point).send(row.ioAddress);
}

void TRKI_SP_ForgetRequests() { pendingRequests = 0; }

INT32 TRKI_SP_GetRawTrackerRecord(UINT32 sensors, TRKREC* records) {
    for (const int sensor : bitsOf(sensors & TRKI_SP_activeSensors)) {
        refresh(sensor);
        const TRKREC receiver = recordOf(saveData[sensor]);
        QRCMAT pose;
        MAT_RecToMat(&receiver, &pose);
        MAT_Mult(&TRKI_SP_SensorOffset[sensor], &pose, &pose);
        MAT_MatToRec(&pose, records[qrc::slotOf(sensor, sensors)]);
    }
    return TRK_OK;
}

UINT32 TRKI_SP_NGoodRecords() { return nGoodRecords; }
UINT32 TRKI_SP_NBadRecords() { return nBadRecords; }
INT32 TRKI_SP_GetNErrors() { return 0; }
INT32 TRKI_SP_GetStatus() { return 0; }
