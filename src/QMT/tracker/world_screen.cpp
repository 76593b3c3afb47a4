// The tracker world in the headsets, and the readings that drive it on the operator's screen.
#include "QMT/frame/libraries.h"
#include "QMT/frame/qmt_key.h"
#include "QMT/frame/values.h"
#include "QMT/screen/screen.h"
#include "QMT/tracker/readings.h"
#include "QMT/tracker/screens.h"
#include "QMT/tracker/world.h"
#include "trk.h"

namespace {

constexpr INT32 kLabelX = 64, kReadingX = 192;
constexpr INT32 kChannelY = 96, kHeadY = 112, kHandY = 128, kChannelHeight = 64;

void drawLabel(INT32 y, std::string_view label, UINT32 code) {
    if (code != 0) SCR_PrintAt(kLabelX, y, ink::kText, "%s %ld", label, code2Index(code) + 1);
}

void drawLabels() {
    SCR_PrintAt(kLabelX, 64, ink::kText, "%ld channels in use", worldChannels().size());
    for (INT32 down = 0; const CHANNEL_DATA& channel : worldChannels()) {
        drawLabel(kChannelY + down, "Channel", channel.channelCode);
        drawLabel(kHeadY + down, "Head sensor", channel.viewSensorCode);
        drawLabel(kHandY + down, "Hand sensor", channel.targSensorCode);
        down += kChannelHeight;
    }
}

QRCMAT readAndShow(UINT32 sensorCode, INT32 y) {
    QRCMAT pose = MAT_IDENTITY;
    if (sensorCode == 0) return pose;
    TRKREC record;
    TRK_GetTrackerData(sensorCode, &record, &pose);
    SCR_PrintAt(kReadingX, y, ink::kText, "%s", readingText(record));
    return pose;
}

void followSensors() {
    QRCMAT heads[kWorldChannels], hands[kWorldChannels];
    INT32 row = 0;
    for (const CHANNEL_DATA& channel : worldChannels()) {
        heads[row] = readAndShow(channel.viewSensorCode, kHeadY + row * kChannelHeight);
        hands[row] = readAndShow(channel.targSensorCode, kHandY + row * kChannelHeight);
        ++row;
    }
    updateTrackerWorld(row, heads, hands);
}

}  // namespace

void trackerWorld() {
    if (!beginTest("TRACKER WORLD", TrkLibrary)) return;
    setupChannelData();
    const WorldOnShow world;
    drawLabels();
    while (pollKey() != ESC) followSensors();
}
