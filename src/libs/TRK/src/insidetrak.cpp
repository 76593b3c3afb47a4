#include "insidetrak.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "config.h"
#include "log.h"
#include "pc/maths.h"
#include "pc/ports.h"
#include "pc/scan.h"
#include "pc/text.h"
#include "qrcmask.h"
#include "registers/insidetrak.h"
#include "sensor_map.h"

namespace {

namespace it = reg::insidetrak;
using qrc::bitsOf;
using std::numbers::pi;
using trk::Words;

constexpr UINT32 kBusyWaitMs = 10;
constexpr UINT32 kBoresightMs = 100;
constexpr FLOAT32 kStatusSeconds = 1;
constexpr FLOAT32 kStationSeconds = 2;
constexpr int kRecordPolls = 49;
constexpr int kDrainReads = 10;  // an empty slot seems to have words for ever
constexpr std::size_t kDrainWords = 100;
constexpr FLOAT32 kAxisPointInches = 100;

// One firmware leaves out the point of its version, and has the name two bytes earlier.
constexpr INT32 kUndottedVersion = 15100;
constexpr std::size_t kUndottedNameAt = it::kStatusNameAt - 2;

std::array<INT16, it::kRecordWords> lastGoodRecord[TRK_MAX_SENSORS];

template <class... Args>
void send(UINT32 address, pc::Format<Args...> format, const Args&... arguments) {
    TRKI_IT_SendData(address, pc::format(format, arguments...));
}

bool isOpenInsideTrak(const TRKCARD& card) { return card.open && card.trackerType == INSIDETRAK; }

std::string readText(FLOAT32 seconds, UINT32 address, std::size_t words, const CHAR* title) {
    const Words reply = TRKI_IT_GetDataTimed(seconds, address, words);
    const pc::Bytes bytes = trk::bytesOf(reply);
    TRKI_PrintToLogFile("%ld words received\n%s:\n%s\n", reply.size(), title, TRKI_FormatData(bytes));
    return std::string(pc::charactersOf(bytes));
}

// Empty where the reply stopped short.
std::string_view from(std::size_t offset, std::string_view reply) {
    return reply.substr(std::min(offset, reply.size()));
}

bool identify(TRKCARD& card, UINT32 pauseMs) {
    send(card.ioAddress, "%c", it::Reset);
    pc::delay(pauseMs);
    for (int read = 0; read < kDrainReads; ++read) {
        if (TRKI_IT_GetData(card.ioAddress, kDrainWords).empty()) break;
    }

    TRKI_PrintToLogFile("Attempting to get system status record\n");
    send(card.ioAddress, "%c", it::SystemStatus);
    const std::string status = readText(kStatusSeconds, card.ioAddress, it::kStatusWords, "System status record");
    const auto number = pc::Scanner(from(it::kStatusVersionAt, status)).real();
    const INT32 version = pc::truncate(number.value_or(0) * 100 + 0.1);
    TRKI_PrintToLogFile("Firmware version %ld\n", version);

    if (const std::size_t received = status.size() / 2; received != it::kStatusWords) {
        TRKI_PrintToLogFile("%ld words received, 28 expected\n", received);
        return false;
    }
    const std::size_t nameAt = version == kUndottedVersion ? kUndottedNameAt : it::kStatusNameAt;
    if (!pc::startsWithIgnoringCase(from(nameAt, status), it::kName)) {
        TRKI_PrintToLogFile("InsideTRAK string not found in correct place\n");
        return false;
    }
    card.firmwareVersion = version;
    return true;
}

// Returns the hardware codes of the stations that have a sensor.
UINT32 switchStationsOn(UINT32 address) {
    send(address, "%c", it::Prepare);
    for (int station = 1; station <= it::kStations; ++station) send(address, "%c%ld,1\r", it::StationState, station);

    TRKI_PrintToLogFile("Attempting to get active hardware sensors\n");
    send(address, "%c1\r", it::StationState);
    const std::string state = readText(kStationSeconds, address, it::kStationStateWords, "Active hardware sensors");
    UINT32 stations = 0;
    for (int i = 0; i < it::kStations; ++i) {
        if (from(it::kStationFlagsAt + i, state).starts_with('1')) stations |= 1u << i;
    }
    return stations;
}

bool openCard(int index) {
    TRKCARD& card = TRKI_config.cardConfig[index];
    TRKI_PrintToLogFile("Trying to open card %ld as an InsideTRAK at address 0x%lx\n", index + 1, card.ioAddress);
    card.open = card.ioAddress != 0 && trk::probe([&](int, UINT32 pauseMs) { return identify(card, pauseMs); });
    if (!card.open) {
        TRKI_PrintToLogFile("Card %ld could not be opened\n", index + 1);
        return false;
    }
    TRKI_PrintToLogFile("Card %ld opened successfully\n", index + 1);
    TRKI_SetHardwareSensors(index, switchStationsOn(card.ioAddress));
    send(card.ioAddress, "%c0.2,0.2,0.8,0.8\r%c0.2,0.2,0.8,0.8\r", it::AttitudeFilter, it::PositionFilter);
    return true;
}

Words requestRecord(int sensor) {
    const TRKISENSORMAP& row = TRKI_sw_2_hw_map[sensor];
    pc::out8(row.ioAddress + row.hwSensorNum, 0);
    return trk::readRecord(kRecordPolls, it::kRecordWords,
                           [&](std::size_t most) { return TRKI_IT_GetData(row.ioAddress, most); });
}

TRKREC recordOf(std::span<const INT16> words) {
    const auto distance = [&](int i) { return static_cast<FLOAT32>(words[i] * it::kMillimetresPerCount); };
    const auto angle = [&](int i) { return words[i] * it::kRadiansPerCount; };
    return {distance(it::X),
            distance(it::Y),
            distance(it::Z),
            static_cast<FLOAT32>(angle(it::Azimuth) + pi / 2),
            static_cast<FLOAT32>(angle(it::Elevation)),
            static_cast<FLOAT32>(pi - angle(it::Roll))};
}

}  // namespace

INT32 TRKI_IT_Open() {
    INT32 result = TRK_OK;
    for (int index = 0; index < TRK_MAX_CARDS; ++index) {
        if (TRKI_config.cardConfig[index].trackerType == INSIDETRAK && !openCard(index)) result = TRK_ERR_OPEN;
    }
    return result;
}

void TRKI_IT_Close() {
    for (const TRKCARD& card : TRKI_config.cardConfig) {
        if (isOpenInsideTrak(card)) send(card.ioAddress, "%c", it::Reset);
    }
}

INT32 TRKI_IT_GetRawTrackerRecord(UINT32 sensors, TRKREC* records) {
    for (const int sensor : bitsOf(sensors & TRKI_IT_activeSensors)) {
        if (const Words words = requestRecord(sensor); words.size() == it::kRecordWords)
            std::ranges::copy(words, lastGoodRecord[sensor].begin());
        records[qrc::slotOf(sensor, sensors)] = recordOf(lastGoodRecord[sensor]);
    }
    return TRK_OK;
}

// Unlike a record's, an error's slot counts only the mask's active sensors.
INT32 TRKI_IT_GetSensorError(UINT32 sensors, INT32* errors) {
    INT32 result = TRK_OK;
    for (const int sensor : bitsOf(sensors & TRKI_IT_activeSensors)) {
        if (const Words words = requestRecord(sensor); words.empty())
            result = TRK_ERR_NOT_RESPONDING;
        else
            errors[qrc::slotOf(sensor, sensors & TRKI_config.activeSensors)] = static_cast<UINT8>(words[it::Error]);
    }
    return result;
}

INT32 TRKI_IT_SetSync(UINT32 cards, const TRKCONFIG* config) {
    INT32 result = TRK_OK;
    for (const int index : bitsOf(cards)) {
        const TRKCARD& card = config->cardConfig[index];
        if (!isOpenInsideTrak(card)) continue;
        if (card.syncMode == TRK_SYNC_INTERNAL || card.syncMode == TRK_SYNC_EXTERNAL)
            send(card.ioAddress, "%c%ld\r", it::Sync, card.syncMode == TRK_SYNC_EXTERNAL);
        else
            result = TRK_ERR_SYNC;
    }
    return result;
}

INT32 TRKI_IT_SetWorldOffset(UINT32 sensors, const TRKCONFIG* config) {
    const auto listed = [](QRCVEC point) { return pc::format("%.4f,%.4f,%.4f", point.x, point.y, point.z); };
    for (const int sensor : bitsOf(sensors & TRKI_IT_activeSensors)) {
        QRCMAT world;
        MAT_RecToMat(&config->sensorConfig[sensor].worldOffset, &world);
        const QRCVEC origin = world.row(QRCMAT::Position) / it::kMillimetresPerInch;
        const QRCVEC onX = origin + kAxisPointInches * world.row(QRCMAT::Right);
        const QRCVEC onY = origin + kAxisPointInches * world.row(QRCMAT::Forward);

        const TRKISENSORMAP& row = TRKI_sw_2_hw_map[sensor];
        send(row.ioAddress, "%c%ld\r", it::ResetAlignment, row.hwSensorNum);
        send(row.ioAddress, "%c%ld,%s,%s,%s\r", it::Alignment, row.hwSensorNum, listed(origin), listed(onX),
             listed(onY));
    }
    return TRK_OK;
}

INT32 TRKI_IT_SetSensorOffset(UINT32 sensors, const TRKCONFIG* config) {
    constexpr FLOAT64 kDegrees = 180 / pi;
    for (const int sensor : bitsOf(sensors & TRKI_IT_activeSensors)) {
        QRCMAT offset;
        MAT_RecToMat(&config->sensorConfig[sensor].sensorOffset, &offset);
        FLOAT32 az, el, rl;
        TRKI_IT_MatToPolhemusAngles(offset, az, el, rl);

        const TRKISENSORMAP& row = TRKI_sw_2_hw_map[sensor];
        send(row.ioAddress, "%c%ld,%.f,%.f,%.f\r", it::Boresight, row.hwSensorNum, az * kDegrees, el * kDegrees,
             rl * kDegrees);
        pc::delay(kBoresightMs);
    }
    return TRK_OK;
}

INT32 TRKI_IT_SetHemispheres(UINT32 sensors, const TRKCONFIG* config) {
    for (const int sensor : bitsOf(sensors & TRKI_IT_activeSensors)) {
        const TRKISENSORMAP& row = TRKI_sw_2_hw_map[sensor];
        const auto [x, y, z] = config->sensorConfig[sensor].hemisphere;
        send(row.ioAddress, "%c%ld,%.f,%.f,%.f\r", it::Hemisphere, row.hwSensorNum, x, y, z);
    }
    return TRK_OK;
}

void TRKI_IT_SendData(UINT32 address, std::string_view text) {
    if (address == 0) return;
    for (const CHAR c : text) {
        if (!(pc::in8(address + it::Status) & it::kAcceptsByte)) pc::delay(kBusyWaitMs);
        pc::out8(address + it::Data, c);
    }
    TRKI_PrintToLogFile("Send %ld bytes to 0x%lx\n%s\n", text.size(), address, TRKI_FormatData(pc::bytesOf(text)));
}

Words TRKI_IT_GetData(UINT32 address, std::size_t mostWords) {
    Words words;
    while (words.size() < mostWords && (pc::in8(address + it::Status) & it::kReplyWaiting))
        words.push_back(pc::in16(address + it::Data));
    return words;
}

Words TRKI_IT_GetDataTimed(FLOAT32 seconds, UINT32 address, std::size_t wantedWords) {
    return trk::readWithin(seconds, wantedWords, [&](std::size_t most) { return TRKI_IT_GetData(address, most); });
}

void TRKI_IT_MatToPolhemusAngles(const QRCMAT& m, FLOAT32& az, FLOAT32& el, FLOAT32& rl) {
    constexpr FLOAT32 kVertical = 1e-7f;
    const FLOAT32 level = std::hypot(m[2][0], m[2][2]);
    const bool vertical = level < kVertical;
    az = vertical ? std::atan2(-m[1][0], m[0][0]) : std::atan2(m[0][1], m[1][1]);
    el = std::atan2(-m[2][1], level);
    rl = vertical ? 0 : std::atan2(m[2][0], m[2][2]);
}
