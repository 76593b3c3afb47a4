// The InsideTRAK driver. The card applies the world offset and the sensor offset's rotation itself.
#pragma once

#include <string_view>

#include "polling.h"
#include "trk.h"

INT32 TRKI_IT_Open();
void TRKI_IT_Close();

// Both fill their own sensors' slots of the caller's mask and leave the others.
INT32 TRKI_IT_GetRawTrackerRecord(UINT32 sensors, TRKREC* records);
INT32 TRKI_IT_GetSensorError(UINT32 sensors, INT32* errors);

INT32 TRKI_IT_SetSync(UINT32 cards, const TRKCONFIG* config);
INT32 TRKI_IT_SetWorldOffset(UINT32 sensors, const TRKCONFIG* config);
INT32 TRKI_IT_SetSensorOffset(UINT32 sensors, const TRKCONFIG* config);
INT32 TRKI_IT_SetHemispheres(UINT32 sensors, const TRKCONFIG* config);

void TRKI_IT_SendData(UINT32 address, std::string_view text);
trk::Words TRKI_IT_GetData(UINT32 address, std::size_t mostWords);
trk::Words TRKI_IT_GetDataTimed(FLOAT32 seconds, UINT32 address, std::size_t wantedWords);

// The angles of a boresight command, whose three turns come in the opposite order to a record's.
void TRKI_IT_MatToPolhemusAngles(const QRCMAT& m, FLOAT32& az, FLOAT32& el, FLOAT32& rl);
