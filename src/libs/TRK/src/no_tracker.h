// The driver of the card types that need no hardware: absent, always zero, and random.
#pragma once

#include "trk.h"

INT32 TRKI_NT_Open();

// As with every driver, these fill their own sensors' slots of the caller's mask and leave the others.
INT32 TRKI_NT_GetRawTrackerRecord(UINT32 sensors, TRKREC* records);
INT32 TRKI_NT_GetSensorError(UINT32 sensors, INT32* errors);
