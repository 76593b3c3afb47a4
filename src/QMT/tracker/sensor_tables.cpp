// What the configuration says of all 32 logical sensors: their hardware, hemispheres and offsets.
#include "QMT/frame/libraries.h"
#include "QMT/frame/qmt_key.h"
#include "QMT/frame/values.h"
#include "QMT/screen/screen.h"
#include "QMT/tracker/readings.h"
#include "QMT/tracker/screens.h"
#include "QMT/tracker/sensor_list.h"

namespace {

constexpr INT32 kRows = 16;
constexpr INT32 kColumnWidth = SCR_X / 2;
constexpr INT32 kSensorOffsetX = 32, kWorldOffsetX = 344;

UINT32 inkOfSensor(INT32 sensor) { return listed::config.activeSensors >> sensor & 1 ? ink::kText : ink::kDisabled; }

// Fills two columns, of which (x, y) is the first one's top left corner.
void printInColumns(INT32 x, INT32 y, INT32 sensor, const std::string& text) {
    SCR_PrintAt(x + sensor / kRows * kColumnWidth, y + sensor % kRows * SCR_CharY, inkOfSensor(sensor), "%s", text);
}

void drawLegend(INT32 y) {
    SCR_PrintAt(80, y, ink::kText, "Active sensors");
    SCR_PrintAt(80, y + SCR_CharY, ink::kDisabled, "Inactive sensors");
}

void drawOffsetHeading(INT32 x, std::string_view title) {
    constexpr INT32 kWidth = std::string_view(kPoseHeading).size() * SCR_CharX;
    SCR_Line(x, 55, x + kWidth, 55, ink::kLabel);
    SCR_PrintAt(centredOn(x + kWidth / 2), 48, ink::kLabel, "%s", title);
    SCR_PrintAt(x, 80, ink::kText, "%s", kPoseHeading);
}

void drawOffsets(const SensorPage& page) {
    for (INT32 row = 0; row < page.shown(); ++row) {
        const INT32 sensor = page.first() + row;
        const INT32 y = 112 + row * SCR_CharY;
        const TRKSENSOR& settings = listed::config.sensorConfig[sensor];
        SCR_PrintAt(8, y, inkOfSensor(sensor), "%3ld", sensor + 1);
        SCR_PrintAt(kSensorOffsetX, y, inkOfSensor(sensor), "%s", poseText(settings.sensorOffset));
        SCR_PrintAt(kWorldOffsetX, y, inkOfSensor(sensor), "%s", poseText(settings.worldOffset));
    }
}

}  // namespace

void displaySensorMap() {
    if (!beginTest("SENSOR MAP", TrkLibrary)) return;
    constexpr INT32 kLeft = 16;
    for (const INT32 x : {kLeft, kLeft + kColumnWidth}) {
        SCR_PrintAt(x, 48, ink::kText, "Software  Hardware");
        SCR_PrintAt(x, 64, ink::kText, " sensor    sensor      Board");
    }
    for (INT32 sensor = 0; sensor < TRK_MAX_SENSORS; ++sensor) {
        const TRKSENSOR& settings = listed::config.sensorConfig[sensor];
        printInColumns(kLeft, 96, sensor,
                       pc::format("   %2ld        %2ld         %2ld", sensor + 1, code2Index(settings.hwSensorCode) + 1,
                                  settings.cardIndex + 1));
    }
    awaitEscape();
}

void displayHemispheres() {
    if (!beginTest("SENSOR HEMISPHERES", TrkLibrary)) return;
    drawLegend(352);
    for (INT32 sensor = 0; sensor < TRK_MAX_SENSORS; ++sensor) {
        const auto [x, y, z] = listed::config.sensorConfig[sensor].hemisphere;
        printInColumns(40, 48, sensor, pc::format("%2ld  %6.2f %6.2f %6.2f", sensor + 1, x, y, z));
    }
    awaitEscape();
}

void displayOffsets() {
    if (!beginTest("SENSOR OFFSETS", TrkLibrary)) return;
    drawOffsetHeading(kSensorOffsetX, " Sensor offset ");
    drawOffsetHeading(kWorldOffsetX, " World offset ");
    drawLegend(416);
    displaySensorPageKeys(400, 416);

    SensorPage page(kRows, TRK_MAX_SENSORS);
    drawOffsets(page);
    for (QrcKeyCode key = NO_KEY; key != ESC; key = awaitKey()) {
        if (page.turn(key)) drawOffsets(page);
    }
}
