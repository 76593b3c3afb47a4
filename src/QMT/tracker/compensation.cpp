// Metal near the pod bends a SpacePad's field. Here each sensor's two compensation factors are tuned while its
// reading is watched. They stay in the card until it is reset; the engineer copies them to the configuration.
#include <algorithm>
#include <array>
#include <vector>

#include "QMT/frame/libraries.h"
#include "QMT/frame/qmt_key.h"
#include "QMT/frame/seconds.h"
#include "QMT/screen/screen.h"
#include "QMT/screen/scroll_list.h"
#include "QMT/tracker/readings.h"
#include "QMT/tracker/screens.h"
#include "QMT/tracker/sensor_list.h"
#include "pc/bytes.h"
#include "pc/maths.h"
#include "qrcmask.h"
#include "registers/spacepad.h"

namespace {

namespace sp = reg::spacepad;

constexpr UINT32 currentCard = 0x1;
constexpr INT32 kSlots = 8;
constexpr FLOAT32 kCoarseStep = 0.01f, kFineStep = 0.001f;
constexpr FLOAT64 kReplySeconds = 1;
constexpr int kDrainReads = 4;  // an empty slot seems to have words for ever

struct Factor {
    const CHAR* heading;
    INT32 x;
    FLOAT32 least;  // the most is 1
};
constexpr Factor kFactors[] = {{"PARALLEL", centredOn(400), 0}, {"PERPENDICULAR", centredOn(520), -1}};

using Compensation = std::array<FLOAT32, std::size(kFactors)>;

pc::ByteWriter command(INT32 sensor, sp::Command verb) {
    pc::ByteWriter writer(std::endian::big);
    writer.u8(sp::ToReceiver + 1 + sensor);
    writer.u8(verb);
    writer.u8(sp::Compensation);
    return writer;
}

void send(const pc::ByteWriter& writer) { TRK_SendRawData(currentCard, writer.size(), writer.bytes().data()); }

// Zero if the card doesn't answer.
Compensation readCompensation(INT32 sensor) {
    send(command(sensor, sp::Examine));
    std::array<UINT8, sp::kCompensationWords * sizeof(INT16)> reply{};
    const FLOAT64 deadline = processSeconds() + kReplySeconds;
    for (UINT32 received = 0; received < reply.size() && processSeconds() < deadline;)
        received += TRK_GetRawData(currentCard, reply.size() - received, &reply[received]);

    pc::ByteReader reader(reply);
    Compensation factors;
    for (FLOAT32& factor : factors) factor = FLOAT32(reader.i16()) / sp::kUnit;
    return factors;
}

void writeCompensation(INT32 sensor, const Compensation& factors) {
    pc::ByteWriter writer = command(sensor, sp::Change);
    for (const FLOAT32 factor : factors) writer.u16(std::min(pc::truncate(factor * sp::kUnit), sp::kUnit - 1));
    send(writer);
}

void dropReplies() {
    UINT8 bytes[TRK_RAW_BYTES];
    for (int read = 0; read < kDrainReads; ++read) {
        if (TRK_GetRawData(currentCard, bytes) == 0) break;
    }
}

UINT32 spacePadSensors() {
    const TRKCONFIG config = configOf(TRK_GetConfig);
    UINT32 sensors = 0;
    for (const TRKCARD& card : config.cardConfig) {
        if (card.trackerType == SPACEPAD) sensors |= card.activeSensors;
    }
    return sensors;
}

void drawFixedText() {
    displayKey(80, 320, "+", "Increase compensation value");
    displayKey(80, 336, "-", "Decrease compensation value");
    displayCursorKey(80, 368, kUpDownKeys, "Select current sensor");
    displayCursorKey(80, 416, kLeftRightKeys, "Select current compensation value");
    for (const Factor& factor : kFactors) SCR_PrintAt(factor.x, 48, ink::kLabel, "%s", factor.heading);
}

class CompensationScreen {
public:
    void run();

private:
    void obey(QmtKey key);
    void adjust(FLOAT32 by);
    void drawSensor(UINT32 element, UINT32 slot, VBOOL highlight) const;

    std::vector<INT32> sensorIndexList;
    std::vector<Compensation> floatCompensationData;
    std::size_t currentCompensation = 0;
    ScrollList list_;
};

void CompensationScreen::run() {
    for (const int sensor : qrc::bitsOf(spacePadSensors())) {
        sensorIndexList.push_back(sensor);
        floatCompensationData.push_back(readCompensation(sensor));
    }
    list_.setNSlots(kSlots);
    list_.setNElements(sensorIndexList.size());
    list_.setRedrawFunction(std::bind_front(&CompensationScreen::drawSensor, this));

    adjust(0);
    for (QmtKey key; key != ESC; key.getKey()) {
        obey(key);
        list_.redrawAll();
    }
}

void CompensationScreen::obey(QmtKey key) {
    const FLOAT32 step = key.shiftPressed() ? kFineStep : kCoarseStep;
    switch (key.value()) {
        case '+': adjust(step); break;
        case '-': adjust(-step); break;
        case UP_ARROW: list_.moveCurrentElement(-1); break;
        case DOWN_ARROW: list_.moveCurrentElement(1); break;
        case LEFT_ARROW:
        case RIGHT_ARROW: currentCompensation = 1 - currentCompensation; break;
    }
}

void CompensationScreen::adjust(FLOAT32 by) {
    if (sensorIndexList.empty()) return;
    const UINT32 element = list_.currentElement();
    FLOAT32& factor = floatCompensationData[element][currentCompensation];
    factor = std::clamp(factor + by, kFactors[currentCompensation].least, 1.0f);
    writeCompensation(sensorIndexList[element], floatCompensationData[element]);
}

void CompensationScreen::drawSensor(UINT32 element, UINT32 slot, VBOOL highlight) const {
    const INT32 sensor = sensorIndexList[element];
    dropReplies();
    TRKREC record;
    TRK_GetTrackerRecord(1u << sensor, &record);

    const INT32 y = 64 + slot * SCR_CharY;
    SCR_PrintAt(32, y, ink::kText, "%2ld %s", sensor + 1, poseText(record));
    for (std::size_t i = 0; i < std::size(kFactors); ++i) {
        SCR_PrintAt(kFactors[i].x, y, ink::highlighted(highlight && i == currentCompensation), "%7.3f",
                    floatCompensationData[element][i]);
    }
}

}  // namespace

void setSpacePadMetalCompensation() {
    TRKI_SP_ReadCompensation();
    setupScreen("METAL COMPENSATION");
    drawFixedText();
    CompensationScreen().run();
}
