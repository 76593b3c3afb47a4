#include "boards/ethernet/network_controller.h"

#include <algorithm>
#include <utility>

namespace boards {
namespace {

using namespace reg::ethernet_card;
using namespace std::chrono_literals;

constexpr pc::Duration kByteOnWire = 800ns;  // 10 Mbit/s
constexpr unsigned kFramingBytes = 24;       // preamble, check sequence and the gap to the next frame

// Some programs bound their wait for another pod by counting polls, so an idle poll must take real time.
constexpr pc::Duration kIdlePoll = 10us;

constexpr std::uint8_t kCounterHalfFull = 128;
constexpr std::uint8_t kCounterFull = 192;

}  // namespace

NetworkController::NetworkController(pc::Clock& clock, std::span<std::uint8_t> ram, FrameSink wire)
    : clock_(clock), ram_(ram), wire_(std::move(wire)), transmissionOver_(clock, [this] { finishTransmission(); }) {
    reset();
}

void NetworkController::reset() {
    transmissionOver_.cancel();
    setup_ = {};
    page_ = Page0;
    running_ = false;
    causes_ = Stopped;
    transmitStatus_ = receiveStatus_ = framesMissed_ = 0;
}

std::uint8_t NetworkController::read(std::uint16_t port) {
    if (port == Cr) return page_ | NoRemoteDma | (running_ ? Start : Stop) | (transmissionOver_.isSet() ? Transmit : 0);
    if (page_ == Page0) return readStatus(port);
    return page_ == Page1 ? addresses_[port] : setup_[port];
}

std::uint8_t NetworkController::readStatus(std::uint16_t port) {
    switch (port) {
        case Bnry: return setup_[Bnry];
        case Tsr: return transmitStatus_;
        case Rsr: return receiveStatus_;
        case Cntr2: return std::exchange(framesMissed_, 0);
        case Isr:
            if (!(causes_ & FrameReceived)) clock_.spend(kIdlePoll);
            return causes_;
        default: return 0;
    }
}

void NetworkController::write(std::uint16_t port, std::uint8_t value) {
    if (port == Cr) {
        command(value);
    } else if (page_ == Page1) {
        addresses_[port] = value;
    } else if (page_ == Page0 && port == Isr) {
        causes_ &= ~value | Stopped;
    } else if (page_ == Page0) {
        setup_[port] = value;
    }
}

// A command with neither Stop nor Start leaves the controller as it is.
void NetworkController::command(std::uint8_t value) {
    page_ = value & PageBits;
    if (value & (Stop | Start)) running_ = !(value & Stop);
    causes_ = running_ ? causes_ & ~Stopped : causes_ | Stopped;
    if ((value & Transmit) && running_ && !transmissionOver_.isSet()) startTransmission();
}

void NetworkController::startTransmission() {
    const unsigned length = setup_[Tbcr1] << 8 | setup_[Tbcr0];
    transmitStatus_ = 0;
    transmissionOver_.setIn((std::max(length, kShortestFrame) + kFramingBytes) * kByteOnWire);
}

void NetworkController::finishTransmission() {
    const unsigned length = setup_[Tbcr1] << 8 | setup_[Tbcr0];
    if (failuresToCome_ > 0 || length > kLongestFrame) {
        failuresToCome_ = std::max(failuresToCome_ - 1, 0);
        transmitStatus_ = LateCollision;
        causes_ |= TransmitError;
        return;
    }
    pc::Bytes frame(std::max(length, kShortestFrame));
    for (std::size_t address = setup_[Tpsr] * kPageBytes; std::uint8_t & byte : frame) byte = ramAt(address++);
    transmitStatus_ = Transmitted;
    causes_ |= FrameSent;
    if (onTheWire()) wire_(frame);
}

bool NetworkController::onTheWire() const { return running_ && !(setup_[Tcr] & LoopbackBits); }

void NetworkController::receive(pc::ByteSpan frame) {
    Address destination;
    const std::size_t shortest = setup_[Rcr] & AcceptShort ? destination.size() : kShortestFrame;
    if (!onTheWire() || frame.size() < shortest || frame.size() > kLongestFrame) return;
    std::ranges::copy(frame.first(destination.size()), destination.begin());
    if (accepts(destination)) store(frame, ReceivedIntact | (destination[0] & kGroupBit ? GroupAddressed : 0));
}

bool NetworkController::accepts(const Address& destination) const {
    if (destination == kBroadcast) return setup_[Rcr] & AcceptBroadcast;
    if (!(destination[0] & kGroupBit)) return std::equal(destination.begin(), destination.end(), &addresses_[Par0]);
    const unsigned bit = filterBit(destination);
    return (setup_[Rcr] & AcceptMulticast) && (addresses_[Mar0 + bit / 8] >> bit % 8 & 1);
}

// A frame may fill the pages from the current one up to, but not including, the boundary.
void NetworkController::store(pc::ByteSpan frame, std::uint8_t status) {
    const unsigned first = setup_[Pstart];
    const unsigned end = setup_[Pstop];
    const unsigned current = addresses_[Curr];
    const unsigned boundary = setup_[Bnry];
    if (current < first || current >= end || boundary < first || boundary >= end) return missFrame();

    const unsigned ringPages = end - first;
    const unsigned count = kRingHeaderBytes + frame.size();
    const unsigned pages = (count + kPageBytes - 1) / kPageBytes;
    if (pages > (boundary + ringPages - current) % ringPages) return missFrame();

    const unsigned next = first + (current - first + pages) % ringPages;
    pc::ByteWriter record;
    record.u8(status).u8(next).u16(count).append(frame);
    for (unsigned offset = (current - first) * kPageBytes; const std::uint8_t byte : record.bytes()) {
        ramAt(first * kPageBytes + offset++ % (ringPages * kPageBytes)) = byte;
    }
    addresses_[Curr] = next;
    receiveStatus_ = status;
    causes_ |= FrameReceived;
}

void NetworkController::missFrame() {
    receiveStatus_ = FrameMissed;
    causes_ |= RingOverflow | ReceiveError;
    if (framesMissed_ < kCounterFull) ++framesMissed_;
    if (framesMissed_ == kCounterHalfFull) causes_ |= CounterOverflow;
}

}  // namespace boards
