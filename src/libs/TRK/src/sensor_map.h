// Which card and which of its hardware sensors serves each logical sensor.
#pragma once

#include "trk.h"

struct TRKISENSORMAP {
    INT32 trackerType = NO_TRACKER;
    INT32 cardIndex = -1;
    UINT32 ioAddress = 0;
    INT32 serialPort = TRK_NO_PORT;
    INT32 hwSensorNum = -1;  // from 1
};

extern TRKISENSORMAP TRKI_sw_2_hw_map[TRK_MAX_SENSORS];

// The logical sensors that each driver reads. No sensor is in two, and none that lacks its card's address.
extern UINT32 TRKI_IT_activeSensors;
extern UINT32 TRKI_NT_activeSensors;
extern UINT32 TRKI_SP_activeSensors;

// A driver reports the hardware sensors that it has found, as a mask of hardware codes. That sets the
// card's availableSensors, now and after each change of its map, and cuts its activeSensors to them.
void TRKI_SetHardwareSensors(int cardIndex, UINT32 hardware);

// Works everything here out afresh from the configuration.
void TRKI_RebuildSensorMaps();
// Leaves every sensor without a driver.
void TRKI_ClearSensorMaps();
