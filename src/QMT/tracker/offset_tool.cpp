// Finds the offset between a sensor and the head or hand that it stands for, and saves it in the configuration.
// While the tool runs the library applies no sensor offsets, and the tool applies those being edited.
#include <algorithm>
#include <optional>
#include <vector>

#include "QMT/config/updater.h"
#include "QMT/frame/libraries.h"
#include "QMT/frame/qmt_key.h"
#include "QMT/screen/screen.h"
#include "QMT/tracker/readings.h"
#include "QMT/tracker/screens.h"
#include "QMT/tracker/sensor_list.h"
#include "QMT/tracker/world.h"
#include "misc_file.h"
#include "qrcmask.h"

namespace {

constexpr std::string_view kTitle = "CALCULATE SENSOR OFFSET";
constexpr INT32 kLabelX = 8, kNumberX = 136, kPoseX = 200, kKeysX = 96, kNudgeKeysX = 456;
constexpr INT32 kMainY = 48, kActualY = 80, kOffsetY = 112, kResultY = 144;
constexpr INT32 kSecondY = 192, kSecondActualY = 224, kRelativeY = 256;
constexpr INT32 kKeysY = 320;  // the first of the keys' rows
constexpr INT32 kNudgeHeadingX = 408, kNudgeHeadingY = 304, kNudgeKeysY = 336;
constexpr INT32 kWaitY = 192;
constexpr UINT32 kFirstTwoPlayers = 0x3;

// A millimetre along one of the tracker's axes.
struct Nudge {
    QrcKeyCode key;
    const CHAR* keyName;
    const CHAR* text;
    QRCVEC step;
};
constexpr Nudge kNudges[] = {
    {F5, "F5", "+X", {1, 0, 0}},  {F6, "F6", "-X", {-1, 0, 0}}, {F7, "F7", "+Y", {0, 1, 0}},
    {F8, "F8", "-Y", {0, -1, 0}}, {F9, "F9", "+Z", {0, 0, 1}},  {F10, "F10", "-Z", {0, 0, -1}},
};

struct Sensor {
    // Finds the offset that would give this pose now.
    void moveTo(const QRCMAT& pose) {
        MAT_Divide(&preMat, &pose, &offsetMat);
        MAT_MatToRec(&offsetMat, offsetRec);
    }

    INT32 sensorIndex;
    TRKREC offsetRec, preRec;
    QRCMAT offsetMat, preMat, postMat;  // post = offset x pre
};

using Offsets = std::array<TRKREC, TRK_MAX_SENSORS>;  // by logical sensor

// Gives the offsets that the library had.
Offsets exchangeLibraryOffsets(Offsets offsets) {
    TRKCONFIG config = configOf(TRK_GetConfig);
    for (INT32 sensor = 0; sensor < TRK_MAX_SENSORS; ++sensor)
        std::swap(config.sensorConfig[sensor].sensorOffset, offsets[sensor]);
    TRK_UpdateConfig(&config);
    return offsets;
}

void writeToConfigFile(const Sensor& sensor) {
    static constexpr std::string_view kBlockStarts[] = {"SENSOR", "TRACKER"};
    const std::string name = pc::format("SENSOR%ld", sensor.sensorIndex + 1);
    const std::string_view block[] = {name};
    updateConfigFile(FILE_GetConfigFileName(), "trk", block, kBlockStarts, "SENSOR_OFFSET",
                     pc::format("SENSOR_OFFSET\t%s", poseText(sensor.offsetRec)));
}

void showPleaseWait(std::string_view text) {
    setupScreen(kTitle);
    SCR_PrintAt(kCentred, kWaitY, ink::kText, "%s", text);
}

void displayCalculateSensorOffsetScreen(VBOOL showSecondSensor) {
    setupScreen(kTitle);
    SCR_PrintAt(kLabelX, kMainY, ink::kLabel, "Main sensor :");
    SCR_PrintAt(kLabelX, kActualY, ink::kLabel, "Actual sensor position");
    SCR_PrintAt(kLabelX, kOffsetY, ink::kLabel, "Main sensor offset");
    SCR_PrintAt(kLabelX, kResultY, ink::kLabel, "Offset sensor position");
    if (showSecondSensor) {
        SCR_PrintAt(kLabelX, kSecondY, ink::kLabel, "Second sensor :");
        SCR_PrintAt(kLabelX, kSecondActualY, ink::kLabel, "Actual sensor position");
        SCR_PrintAt(kLabelX, kRelativeY, ink::kLabel, "Main %c second offset", kRightGlyph);
    }

    const auto keyRow = [](INT32 row) { return kKeysY + row * SCR_CharY; };
    displayKey(kKeysX, keyRow(0), "F1", "Toggle second sensor");
    displayKey(kKeysX, keyRow(1), "F2", "Toggle tracker world");
    displayKey(kKeysX, keyRow(2), "F3", "Align main offset position with axes");
    displayKey(kKeysX, keyRow(4), "RETURN", "Pause");  // after a blank row
    displayKey(kKeysX, keyRow(5), "PgUp PgDn", showSecondSensor ? "Select second sensor" : "Select main sensor  ");
    SCR_PrintAt(kNudgeHeadingX, kNudgeHeadingY, ink::kLabel, "Adjust sensor position:");
    for (INT32 y = kNudgeKeysY; const Nudge& nudge : kNudges) {
        displayKey(kNudgeKeysX, y, nudge.keyName, nudge.text);
        y += SCR_CharY;
    }
}

// The logical number, from 0, where the other screens count from 1.
void drawNumber(INT32 y, const Sensor& sensor) { SCR_PrintAt(kNumberX, y, ink::kText, "%ld   ", sensor.sensorIndex); }

void drawPose(INT32 y, const TRKREC& pose) { SCR_PrintAt(kPoseX, y, ink::kText, "%s", poseText(pose)); }

void drawPose(INT32 y, const QRCMAT& pose) {
    TRKREC record;
    MAT_MatToRec(&pose, record);
    drawPose(y, record);
}

// An engineer who holds a sensor level can't reach the keyboard, so a joystick button stands for F3.
QrcKeyCode pollKeyOrJoystick() {
    if (const QrcKeyCode key = pollKey(); key != NO_KEY) return key;
    for (const int player : qrc::bitsOf(configOf(CTRL_GetConfig).activePlayers & kFirstTwoPlayers)) {
        CTRLJOYDATA joystick{};
        CTRL_GetJoystick(1u << player, CTRL_JOYSTICK3, &joystick);
        if (joystick.buttons & (CTRL_JOY_TRIGGER | CTRL_JOY_TOP)) return F3;
    }
    return NO_KEY;
}

class OffsetTool {
public:
    explicit OffsetTool(Offsets& saved);
    void run();

private:
    void readSensors();
    void drawReadings() const;
    QRCMAT poseOf(UINT32 sensorCode) const;
    void updateWorld() const;

    void obey(QrcKeyCode key);
    void toggleWorld();
    void edit(Sensor& sensor, QrcKeyCode key);

    Offsets& saveOffsetRec;
    const UINT32 activeSensors = configOf(TRK_GetConfig).activeSensors;
    std::vector<Sensor> sensors_;
    std::size_t mainSensor = 0, secondSensor = 1;  // either may name no sensor, if few are active
    bool showSecondSensor = false;
    std::optional<WorldOnShow> world_;
};

OffsetTool::OffsetTool(Offsets& saved) : saveOffsetRec(saved) {
    for (const int index : qrc::bitsOf(activeSensors)) {
        Sensor& sensor = sensors_.emplace_back(Sensor{.sensorIndex = index, .offsetRec = saved[index]});
        MAT_RecToMat(&sensor.offsetRec, &sensor.offsetMat);
    }
}

void OffsetTool::run() {
    displayCalculateSensorOffsetScreen(showSecondSensor);
    for (QrcKeyCode key = NO_KEY; key != ESC; key = pollKeyOrJoystick()) {
        obey(key);
        readSensors();
        drawReadings();
        if (world_) updateWorld();
    }
}

void OffsetTool::readSensors() {
    TRKREC records[TRK_MAX_SENSORS]{};
    QRCMAT matrices[TRK_MAX_SENSORS]{};
    TRK_GetTrackerData(activeSensors, records, matrices);
    for (std::size_t i = 0; i < sensors_.size(); ++i) {
        Sensor& sensor = sensors_[i];
        sensor.preRec = records[i];
        sensor.preMat = matrices[i];
        MAT_Mult(&sensor.offsetMat, &sensor.preMat, &sensor.postMat);
    }
}

void OffsetTool::drawReadings() const {
    if (mainSensor >= sensors_.size()) return;
    const Sensor& first = sensors_[mainSensor];
    drawNumber(kMainY, first);
    drawPose(kActualY, first.preRec);
    drawPose(kOffsetY, first.offsetRec);
    drawPose(kResultY, first.postMat);

    if (!showSecondSensor || secondSensor >= sensors_.size()) return;
    const Sensor& second = sensors_[secondSensor];
    QRCMAT relative = MAT_IDENTITY;
    MAT_Divide(&first.preMat, &second.preMat, &relative);
    drawNumber(kSecondY, second);
    drawPose(kSecondActualY, second.preRec);
    drawPose(kRelativeY, relative);
}

// The first active sensor stands in for one that isn't.
QRCMAT OffsetTool::poseOf(UINT32 sensorCode) const {
    if (sensors_.empty()) return MAT_IDENTITY;
    const bool active = (sensorCode & activeSensors) != 0;
    return sensors_[active ? qrc::slotOf(std::countr_zero(sensorCode), activeSensors) : 0].postMat;
}

void OffsetTool::updateWorld() const {
    QRCMAT heads[kWorldChannels], hands[kWorldChannels];
    INT32 row = 0;
    for (const CHANNEL_DATA& channel : worldChannels()) {
        heads[row] = poseOf(channel.viewSensorCode);
        hands[row] = poseOf(channel.targSensorCode);
        ++row;
    }
    updateTrackerWorld(row, heads, hands);
}

void OffsetTool::obey(QrcKeyCode key) {
    std::size_t& currentSensor = showSecondSensor ? secondSensor : mainSensor;
    switch (key) {
        case RETURN: awaitKey(); break;
        case F1:
            showSecondSensor = !showSecondSensor;
            displayCalculateSensorOffsetScreen(showSecondSensor);
            break;
        case F2: toggleWorld(); break;
        case PGUP:
            if (currentSensor > 0) --currentSensor;
            break;
        case PGDN:
            if (currentSensor + 1 < sensors_.size()) ++currentSensor;
            break;
        default:
            if (mainSensor < sensors_.size()) edit(sensors_[mainSensor], key);
    }
}

void OffsetTool::toggleWorld() {
    if (world_) {
        world_.reset();
        displayCalculateSensorOffsetScreen(showSecondSensor);
    } else {
        world_.emplace();
    }
}

void OffsetTool::edit(Sensor& sensor, QrcKeyCode key) {
    const QRCVEC position = sensor.postMat.row(QRCMAT::Position);
    if (key == F3) {
        QRCMAT aligned = MAT_IDENTITY;
        aligned.setRow(QRCMAT::Position, position);
        sensor.moveTo(aligned);
    } else if (const auto nudge = std::ranges::find(kNudges, key, &Nudge::key); nudge != std::end(kNudges)) {
        QRCMAT nudged = sensor.postMat;
        nudged.setRow(QRCMAT::Position, position + nudge->step);
        sensor.moveTo(nudged);
    } else if (key == '1') {
        saveOffsetRec[sensor.sensorIndex] = sensor.offsetRec;
        writeToConfigFile(sensor);
    }
}

}  // namespace

void calculateSensorOffset() {
    if (checkLibrariesAvailable(kTitle, TrkLibrary) != 0) return;
    showPleaseWait("Getting offsets - please wait");
    setupChannelData();
    Offsets saved = exchangeLibraryOffsets({});
    OffsetTool(saved).run();
    showPleaseWait("Updating offsets - please wait");
    exchangeLibraryOffsets(saved);
}
