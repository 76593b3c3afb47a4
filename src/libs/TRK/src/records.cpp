#include "records.h"

#include <algorithm>

#include "config.h"
#include "insidetrak.h"
#include "no_tracker.h"
#include "qrcmask.h"
#include "sensor_map.h"
#include "spacepad.h"

namespace {

constexpr struct {
    UINT32 bit;
    FLOAT32 TRKREC::*field;
} kComponents[] = {
    {TRK_DATA_X, &TRKREC::x},   {TRK_DATA_Y, &TRKREC::y},   {TRK_DATA_Z, &TRKREC::z},
    {TRK_DATA_AZ, &TRKREC::az}, {TRK_DATA_EL, &TRKREC::el}, {TRK_DATA_RL, &TRKREC::rl},
};

// A raw reading has already been turned by its sensor offset, so the offset's position is kept turned back.
QRCVEC TRKI_sensor_offset[TRK_MAX_SENSORS];

void finishRecord(int sensor, TRKREC& record) {
    QRCMAT pose;
    MAT_RecToMat(&record, &pose);
    QRCVEC point;
    MAT_MultVecMat(&TRKI_sensor_offset[sensor], &pose, &point);
    record = {point.x, point.y, point.z, record.az, record.el, record.rl};

    for (const auto& [bit, field] : kComponents) {
        if (!(TRKI_config.sensorConfig[sensor].sensorData & bit)) record.*field = 0;
    }
}

}  // namespace

void TRKI_PrepareSensorOffsets() {
    for (int sensor = 0; sensor < TRK_MAX_SENSORS; ++sensor) {
        const TRKREC& offset = TRKI_config.sensorConfig[sensor].sensorOffset;
        const QRCVEC position{offset.x, offset.y, offset.z};
        QRCMAT back;
        MAT_AnglesToMatFn(offset.az, offset.el, offset.rl, nullptr, &back);
        MAT_Invert(&back, &back);
        MAT_MultVecMat(&position, &back, &TRKI_sensor_offset[sensor]);
    }
}

INT32 TRK_GetTrackerRecord(UINT32 sensor, TRKREC* tr) {
    std::fill_n(tr, std::popcount(sensor), TRKREC{});
    for (const auto read : {TRKI_NT_GetRawTrackerRecord, TRKI_IT_GetRawTrackerRecord, TRKI_SP_GetRawTrackerRecord}) {
        if (const INT32 error = read(sensor, tr)) return error;
    }
    for (const int served : qrc::bitsOf(sensor & TRKI_config.activeSensors))
        finishRecord(served, tr[qrc::slotOf(served, sensor)]);
    return TRK_OK;
}

INT32 TRK_GetTrackerData(UINT32 sensor, TRKREC* tr, QRCMAT* mat) {
    if (const INT32 error = TRK_GetTrackerRecord(sensor, tr)) return error;
    for (int slot = 0; slot < std::popcount(sensor); ++slot) MAT_RecToMat(&tr[slot], &mat[slot]);
    return TRK_OK;
}

INT32 TRK_GetTrackerMat(UINT32 sensor, QRCMAT* mat) {
    TRKREC records[TRK_MAX_SENSORS];
    return TRK_GetTrackerData(sensor, records, mat);
}

INT32 TRK_GetSensorError(UINT32 sensor, INT32* errors) {
    std::fill_n(errors, std::popcount(sensor), 0);
    const INT32 insideTrak = TRKI_IT_GetSensorError(sensor, errors);
    const INT32 noTracker = TRKI_NT_GetSensorError(sensor, errors);
    return noTracker != TRK_OK ? noTracker : insideTrak;
}

INT32 TRK_RequestPointRecord(UINT32 sensor) {
    if (sensor & (TRKI_NT_activeSensors | TRKI_IT_activeSensors)) return TRK_OK;
    return TRKI_SP_RequestPointRecord(sensor);
}
