#include "boards/cd/mitsumi_port.h"

#include <utility>

#include "registers/mitsumi.h"

namespace boards {

using namespace reg::mitsumi;

namespace {

constexpr std::size_t kAddressBytes = 3;
constexpr pc::Duration kResetTime = std::chrono::milliseconds(1);

std::uint32_t frameOf(std::span<const std::uint8_t> bcd) {
    using namespace reg::mscdex;
    return fromBcd(bcd[0]) * kFramesPerMinute + fromBcd(bcd[1]) * kFramesPerSecond + fromBcd(bcd[2]) - kLeadInFrames;
}

}  // namespace

MitsumiPort::MitsumiPort(pc::Machine& machine, std::uint16_t port, CdDrive& drive)
    : clock_(machine.clock), drive_(drive), port_(machine.ports.claim(port, 1, *this)) {}

std::uint8_t MitsumiPort::in8(std::uint16_t) {
    if (!answerAt_ || clock_.now() < *answerAt_) return kNoStatus;
    answerAt_.reset();
    return (drive_.disc() ? DiscReady : NoDisc) | (drive_.playing() ? kPlaying : 0) | (failed_ ? CommandFailed : 0);
}

void MitsumiPort::out8(std::uint16_t, std::uint8_t value) {
    if (!range_) return obey(value);
    range_->push_back(value);
    if (range_->size() == 2 * kAddressBytes) play(*std::exchange(range_, std::nullopt));
}

void MitsumiPort::obey(std::uint8_t command) {
    switch (command) {
        case GetStatus: return answer(Outcome::Done);
        case Reset: drive_.stop(); return answer(Outcome::Done, kResetTime);
        case Pause: drive_.pause(); return answer(Outcome::Done);
        case Play: range_.emplace(); return;
        case Stop: return drive_.stop();
        default: return answer(Outcome::Failed);
    }
}

void MitsumiPort::play(const std::vector<std::uint8_t>& range) {
    const std::uint32_t start = frameOf(range);
    const std::uint32_t end = frameOf(std::span(range).subspan(kAddressBytes));
    const bool refused = end < start || drive_.play(start, end - start);
    answer(refused ? Outcome::Failed : Outcome::Done);
}

void MitsumiPort::answer(Outcome outcome, pc::Duration wait) {
    failed_ = outcome == Outcome::Failed;
    answerAt_ = clock_.now() + wait;
}

}  // namespace boards
