#include "QMT/tracker/sensor_list.h"

#include "QMT/frame/libraries.h"
#include "QMT/frame/modes.h"
#include "QMT/screen/screen.h"
#include "qrcmask.h"

namespace {

// Sit-down players wear a sensor each; all others have a pair, the headset's first.
QMTTRKSENSORDATA useOf(UINT32 position, MISCSYSTEM machine) {
    using enum QMTTRKSENSORDATA::Type;
    if (machine == MISC_SOLVANE) return {position + 1, Headset};
    const auto hand = machine == MISC_TAVREL ? Flexor : Joystick;
    return {position / 2 + 1, position % 2 == 0 ? Headset : hand};
}

}  // namespace

void setupSensorDetails() {
    using namespace listed;
    config = configOf(TRK_GetConfig);
    numSensors = 0;
    for (const int sensor : qrc::bitsOf(config.activeSensors)) {
        sensorIndex[numSensors] = sensor;
        sensorData[numSensors] = useOf(numSensors, getMachineType());
        ++numSensors;
    }
}

bool SensorPage::turn(QrcKeyCode key) {
    if (key == PGUP && firstSensor > 0) --firstSensor;
    if (key == PGDN && firstSensor < total_ - size_) ++firstSensor;
    return key == PGUP || key == PGDN;
}

void displaySensorPageKeys(INT32 x, INT32 y) {
    displayKey(x, y, "PgUp", "Previous sensor");
    displayKey(x, y + SCR_CharY, "PgDn", "Next sensor");
}
