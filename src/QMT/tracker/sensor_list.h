// The sensors that the configuration makes active, and what each is fixed to. The tracker menu lists them when it is
// entered. The library packs its readings in the same order.
#pragma once

#include "key.h"
#include "trk.h"

struct QMTTRKSENSORDATA {
    enum Type : UINT32 { Headset, Joystick, Flexor };

    UINT32 player;  // from 1
    Type type;
};

namespace listed {
inline TRKCONFIG config;
inline INT32 numSensors = 0;
inline INT32 sensorIndex[TRK_MAX_SENSORS];  // logical sensors, from 0
inline QMTTRKSENSORDATA sensorData[TRK_MAX_SENSORS];
}  // namespace listed

void setupSensorDetails();

// A run of so many sensors out of more, which PgUp and PgDn move along.
class SensorPage {
public:
    SensorPage(INT32 size, INT32 total) : size_(size), total_(total) {}

    INT32 first() const { return firstSensor; }
    INT32 shown() const { return size_ < total_ ? size_ : total_; }

    // True for either key, even at the end of the list.
    bool turn(QrcKeyCode key);

private:
    INT32 size_, total_;
    INT32 firstSensor = 0;
};

void displaySensorPageKeys(INT32 x, INT32 y);
