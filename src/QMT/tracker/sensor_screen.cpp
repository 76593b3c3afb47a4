// The main sensor screen: four sensors at a time, each with its live reading and its figure.
#include "QMT/frame/libraries.h"
#include "QMT/frame/qmt_key.h"
#include "QMT/screen/screen.h"
#include "QMT/tracker/figure.h"
#include "QMT/tracker/readings.h"
#include "QMT/tracker/screens.h"
#include "QMT/tracker/sensor_list.h"

namespace {

constexpr INT32 maxSensorDisplay = 4;
constexpr FigureWindow targWindow[maxSensorDisplay] = {
    {10, 300, 160, 150}, {165, 300, 315, 150}, {320, 300, 470, 150}, {475, 300, 625, 150}};

constexpr INT32 kFirstRowY = 64, kNumberY = 132, kLabelY = 304, kMatrixY = 320;
constexpr INT32 kMatrixHalfWidth = 72, kMatrixHeight = 4 * SCR_CharY;
constexpr const CHAR* kDeviceNames[] = {"Gloamcap ", "Joystick ", "Flexor "};

INT32 centreOf(INT32 slot) { return static_cast<INT32>((targWindow[slot].left + targWindow[slot].right) / 2); }

void drawFixedText() {
    SCR_PrintAt(48, 32, ink::kText, "%s", kReadingHeading);
    displayKey(56, 400, "F1", "Toggle matrix display");
    displaySensorPageKeys(56, 416);
}

void drawLabels(const SensorPage& page) {
    for (INT32 slot = 0; slot < page.shown(); ++slot) {
        const INT32 sensor = page.first() + slot;
        const auto [player, type] = listed::sensorData[sensor];
        SCR_PrintAt(centredOn(centreOf(slot)), kLabelY, ink::kHeading, " Player %ld %s", player, kDeviceNames[type]);
        SCR_PrintAt(centredOn(centreOf(slot)), kNumberY, ink::kHeading, " %ld ", listed::sensorIndex[sensor] + 1);
        drawFigureFrame(targWindow[slot]);
    }
}

void drawReadings(const SensorPage& page, bool display_matrix) {
    TRKREC records[TRK_MAX_SENSORS]{};
    QRCMAT matrices[TRK_MAX_SENSORS]{};
    INT32 errors[TRK_MAX_SENSORS]{};
    TRK_GetTrackerData(listed::config.activeSensors, records, matrices);
    TRK_GetSensorError(listed::config.activeSensors, errors);

    for (INT32 slot = 0; slot < page.shown(); ++slot) {
        const INT32 sensor = page.first() + slot;
        const INT32 y = kFirstRowY + slot * SCR_CharY;
        SCR_PrintAt(16, y, ink::kText, "%3ld %s", listed::sensorIndex[sensor] + 1, readingText(records[sensor]));
        if (const CHAR error = static_cast<CHAR>(errors[sensor])) SCR_PrintAt(336, y, ink::kError, "%c", error);
        if (display_matrix) matPrintAt(&matrices[sensor], centreOf(slot) - kMatrixHalfWidth, kMatrixY);
        drawOrientation(slot, matrices[sensor]);
    }
}

}  // namespace

void mainSensorScreen() {
    if (!beginTest("MAIN SENSOR SCREEN", TrkLibrary)) return;
    for (INT32 slot = 0; slot < maxSensorDisplay; ++slot) initialiseTargSlot(slot, targWindow[slot]);
    SensorPage page(maxSensorDisplay, listed::numSensors);
    drawFixedText();
    drawLabels(page);

    bool display_matrix = false;
    for (QrcKeyCode key = NO_KEY; key != ESC; key = pollKey()) {
        if (key == F1) {
            display_matrix = !display_matrix;
            SCR_FillRectangle(0, kMatrixY, SCR_X - 1, kMatrixY + kMatrixHeight - 1, ink::kErase);
        }
        if (page.turn(key)) drawLabels(page);
        drawReadings(page, display_matrix);
    }
}
