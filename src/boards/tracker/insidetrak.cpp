#include "boards/tracker/insidetrak.h"

#include <cmath>
#include <optional>
#include <utility>

#include "pc/scan.h"

namespace boards {
namespace {

namespace card = reg::insidetrak;
using std::numbers::pi;
using Vector = Frame::Vector;

constexpr std::size_t kLongestLine = 200;
constexpr std::size_t kAlignmentValues = 9;
constexpr std::size_t kBoresightValues = 3;
constexpr char kVersion[] = "1.51";
constexpr char kNoSignal = 'e';  // a record's error byte
constexpr std::uint16_t kLineEnd = '\r' | '\n' << 8;

bool takesLine(char c) {
    constexpr char kCommands[] = {card::StationState, card::AttitudeFilter, card::PositionFilter, card::Sync,
                                  card::Hemisphere,   card::ResetAlignment, card::Alignment,      card::Boresight};
    return std::string_view(kCommands, sizeof kCommands).find(c) != std::string_view::npos;
}

// Empty unless the whole text is a list of numbers.
std::vector<double> numbersOf(std::string_view text) {
    std::vector<double> numbers;
    pc::Scanner scanner(text);
    do {
        const auto number = scanner.real();
        if (!number) return {};
        numbers.push_back(*number);
    } while (scanner.literal(","));
    return scanner.atEnd() ? numbers : std::vector<double>{};
}

Vector cross(const Vector& a, const Vector& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

std::optional<Vector> unit(const Vector& v) {
    const double length = std::hypot(v[0], v[1], v[2]);
    if (!std::isnormal(length)) return std::nullopt;
    return Vector{v[0] / length, v[1] / length, v[2] / length};
}

// From an origin and a point on each of the x and y axes; nothing if the three lie on one line.
std::optional<Frame> alignmentOf(std::span<const double> inches) {
    Vector origin, towardsX, towardsY;
    for (std::size_t i = 0; i < origin.size(); ++i) {
        origin[i] = inches[i] * card::kMillimetresPerInch;
        towardsX[i] = inches[origin.size() + i] - inches[i];
        towardsY[i] = inches[2 * origin.size() + i] - inches[i];
    }
    const auto x = unit(towardsX);
    const auto z = unit(cross(towardsX, towardsY));
    if (!x || !z) return std::nullopt;
    return Frame{{*x, cross(*z, *x), *z}, origin};
}

// The boresight's three turns come in the opposite order to a record's.
Frame boresightOf(std::span<const double> degrees) {
    const auto radians = [&](int i) { return degrees[i] * kRadiansPerDegree; };
    return Frame::aboutZ(radians(0)) * Frame::aboutX(radians(1)) * Frame::aboutY(radians(2));
}

}  // namespace

InsideTrak::InsideTrak(pc::Machine& machine, std::uint16_t port, const Pose& mounting)
    : TrackerCard(card::kStations),
      mounting_(Frame::of(mounting)),
      claim_(machine.ports.claim(port, card::kPortCount, *this)) {}

std::uint8_t InsideTrak::in8(std::uint16_t offset) {
    if (faults.absent || offset > card::Status) return pc::kFloatingBus;
    if (offset == card::Data) return static_cast<std::uint8_t>(takeReply());
    return card::kAcceptsByte | (replyWaiting() ? card::kReplyWaiting : 0);
}

std::uint16_t InsideTrak::in16(std::uint16_t offset) {
    return offset == card::Data && !faults.absent ? takeReply() : pc::kFloatingBus << 8 | in8(offset);
}

void InsideTrak::out8(std::uint16_t offset, std::uint8_t value) {
    if (faults.absent) return;
    if (offset == card::Data)
        receive(static_cast<char>(value));
    else if (offset <= card::kStations)
        sendRecord(offset - 1);
}

void InsideTrak::receive(char c) {
    if (c == card::Reset) {  // even in the middle of a line, so that a driver can always start afresh
        reset();
    } else if (line_.empty()) {
        if (c == card::SystemStatus) sendStatus();
        if (takesLine(c)) line_ = c;
    } else if (c == '\r') {
        runLine(std::exchange(line_, {}));
    } else if (line_.size() < kLongestLine) {
        line_ += c;
    }
}

void InsideTrak::runLine(std::string_view line) {
    const std::vector<double> numbers = numbersOf(line.substr(1));
    if (numbers.empty() || numbers[0] < 1 || numbers[0] > card::kStations) return;
    runStationCommand(line[0], stations_[static_cast<int>(numbers[0]) - 1], std::span(numbers).subspan(1));
}

// Filters, sync and hemisphere are accepted and change nothing: these sensors are never noisy or lost.
void InsideTrak::runStationCommand(char command, Station& station, std::span<const double> values) {
    switch (command) {
        case card::StationState:
            if (values.empty())
                sendStationState();
            else
                station.on = values[0] != 0;
            break;
        case card::ResetAlignment: station.alignment = {}; break;
        case card::Alignment:  // given in the frame that the records have so far
            if (values.size() != kAlignmentValues) break;
            if (const auto frame = alignmentOf(values)) station.alignment = *frame * station.alignment;
            break;
        case card::Boresight:
            if (values.size() == kBoresightValues) station.boresight = boresightOf(values);
            break;
    }
}

void InsideTrak::reset() {
    stations_ = {};
    line_.clear();
    dropReplies();
}

void InsideTrak::sendText(std::string text, int words) {
    text.resize(2 * (words - 1), ' ');
    for (std::size_t i = 0; i < text.size(); i += 2) reply(text[i] | text[i + 1] << 8);
    reply(kLineEnd);
}

void InsideTrak::sendStatus() {
    std::string text = "21S";
    text.resize(card::kStatusVersionAt, ' ');
    text += kVersion;
    text.resize(card::kStatusNameAt, ' ');
    sendText(text + card::kName, card::kStatusWords);
}

void InsideTrak::sendStationState() {
    std::string text = "21l";
    for (int sensor = 0; sensor < card::kStations; ++sensor) text += isActive(sensor) ? '1' : '0';
    sendText(text, card::kStationStateWords);
}

void InsideTrak::sendRecord(int sensor) {
    std::array<std::uint16_t, card::kRecordWords> record{};
    if (isActive(sensor)) {
        const Station& station = stations_[sensor];
        const Pose pose = (station.boresight * measure(sensor) * mounting_ * station.alignment.inverse()).pose();
        record[card::X] = distanceWord(pose.x, card::kMillimetresPerCount);
        record[card::Y] = distanceWord(pose.y, card::kMillimetresPerCount);
        record[card::Z] = distanceWord(pose.z, card::kMillimetresPerCount);
        record[card::Azimuth] = angleWord(pose.azimuth - pi / 2, card::kRadiansPerCount);
        record[card::Elevation] = angleWord(pose.elevation, card::kRadiansPerCount);
        record[card::Roll] = angleWord(pi - pose.roll, card::kRadiansPerCount);
    } else {
        record[card::Error] = kNoSignal;
    }
    record.back() = kLineEnd;
    for (const std::uint16_t word : record) reply(word);
}

}  // namespace boards
