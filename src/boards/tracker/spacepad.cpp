#include "boards/tracker/spacepad.h"

#include <cmath>
#include <utility>

namespace boards {
namespace {

namespace card = reg::spacepad;
using namespace std::chrono_literals;

constexpr std::uint16_t kFirmware = 3 | 12 << 8;  // 3.12
constexpr std::uint16_t kStatusRunning = 0x9000;
constexpr pc::Duration kNoiseScan = 16s;
constexpr pc::Duration kCommandPatience = 50ms;  // a command that stops short is then forgotten

constexpr std::size_t kParameterHeader = 2;
constexpr std::size_t kReferenceFrameBytes = 12;
constexpr std::size_t kReceiverUseBytes = 6;

std::size_t valueSize(std::uint8_t parameter) {
    switch (parameter) {
        case card::AlphaMin:
        case card::AlphaMax:
        case card::FilterVm: return 2 * card::kFilterEntries;
        case card::Compensation: return 2 * card::kCompensationWords;
        case card::ReceiverUse: return kReceiverUseBytes;
        case card::Frequency:
        case card::PositionsInFrame: return 1;
        default: return 0;
    }
}

// As far as its first bytes tell. An unknown byte, such as the padding, is a command of its own.
std::size_t commandSize(pc::ByteSpan start) {
    switch (start[0]) {
        case card::ReferenceFrame: return 1 + kReferenceFrameBytes;
        case card::Examine: return kParameterHeader;
        case card::Change: return kParameterHeader + (start.size() > 1 ? valueSize(start[1]) : 0);
        default: return 1;
    }
}

Frame referenceFrameOf(pc::ByteSpan sinesAndCosines) {
    pc::ByteReader reader(sinesAndCosines, std::endian::big);
    Pose pose;
    for (double* angle : {&pose.azimuth, &pose.elevation, &pose.roll}) {
        const double sine = reader.i16();
        *angle = std::atan2(sine, reader.i16());
    }
    return Frame::of(pose);
}

}  // namespace

SpacePad::SpacePad(pc::Machine& machine, std::uint16_t port)
    : TrackerCard(card::kReceivers),
      clock_(machine.clock),
      noiseMeasured_(machine.clock, [this] { sendNoise(); }),
      claim_(machine.ports.claim(port, card::kPortCount, *this)) {}

std::uint16_t SpacePad::in16(std::uint16_t offset) {
    if (faults.absent) return pc::kFloatingWord;
    switch (offset) {
        case card::Data: return takeReply();
        case card::Status: return card::kAcceptsWord | (replyWaiting() ? card::kReplyWaiting : 0);
        default: return pc::kFloatingWord;
    }
}

void SpacePad::out16(std::uint16_t offset, std::uint16_t value) {
    if (faults.absent) return;
    if (offset == card::Status && value == card::kHoldInReset) reset();
    if (offset != card::Data) return;

    if (clock_.now() - std::exchange(lastWordAt_, clock_.now()) > kCommandPatience) command_.clear();
    receive(static_cast<std::uint8_t>(value >> 8));
    receive(static_cast<std::uint8_t>(value));
}

void SpacePad::receive(std::uint8_t byte) {
    command_.push_back(byte);
    if (command_.size() < commandSize(command_)) return;
    run(command_);
    command_.clear();
}

void SpacePad::run(pc::ByteSpan command) {
    switch (command[0]) {
        case card::Point: sendRecord(); break;
        case card::ReferenceFrame: receivers_[addressed_].reference = referenceFrameOf(command.subspan(1)); break;
        case card::Examine: examine(command[1]); break;
        case card::Change: change(command[1], command.subspan(kParameterHeader)); break;
        default:
            if (const int number = command[0] - card::ToReceiver; number >= 1 && number <= card::kReceivers)
                addressed_ = number - 1;
    }
}

void SpacePad::examine(std::uint8_t parameter) {
    switch (parameter) {
        case card::SystemStatus: reply(kStatusRunning); break;
        case card::Firmware: reply(kFirmware); break;
        case card::Model: sendModel(); break;
        case card::Noise: noiseMeasured_.setIn(kNoiseScan); break;
        case card::Compensation:
            for (const std::uint16_t word : receivers_[addressed_].compensation) reply(word);
            break;
        default:
            for (const std::uint16_t word : settings_[parameter]) reply(word);
    }
}

// Filters, frequency, compensation and receiver use read back and change nothing: no metal is near.
void SpacePad::change(std::uint8_t parameter, pc::ByteSpan value) {
    pc::ByteReader reader(value, std::endian::big);
    Receiver& receiver = receivers_[addressed_];
    if (parameter == card::Compensation) {
        for (std::uint16_t& word : receiver.compensation) word = reader.u16();
        return;
    }
    Words& words = settings_[parameter] = {};
    while (reader.remaining() > 0) words.push_back(reader.remaining() > 1 ? reader.u16() : reader.u8());
    if (parameter == card::PositionsInFrame) receiver.positionsInFrame = words[0] != 0;
}

void SpacePad::reset() {
    receivers_ = {};
    addressed_ = 0;
    settings_.clear();
    command_.clear();
    noiseMeasured_.cancel();
    dropReplies();
}

void SpacePad::sendModel() {
    std::string text = card::kModel;
    text.resize(2 * card::kModelWords, ' ');
    pc::ByteReader reader(pc::bytesOf(text), std::endian::big);
    while (reader.remaining() > 0) reply(reader.u16());
}

void SpacePad::sendNoise() {
    if (faults.noNoiseReply) return;
    for (const std::uint16_t word : noise_) reply(word);
}

void SpacePad::sendRecord() {
    const Receiver& receiver = receivers_[addressed_];
    const Frame measured = measure(addressed_);
    Frame framed = measured * receiver.reference.inverse();
    if (!receiver.positionsInFrame) framed.origin = measured.origin;

    const Pose pose = framed.pose();
    for (const double distance : {pose.y, pose.x, -pose.z}) reply(distanceWord(distance, card::kMillimetresPerCount));
    for (const double angle : {-pose.azimuth, pose.elevation, pose.roll})
        reply(angleWord(angle, card::kRadiansPerCount));
}

}  // namespace boards
