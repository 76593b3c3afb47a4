#include "boards/tracker/tracker_card.h"

#include <algorithm>
#include <numbers>

#include "pc/maths.h"

namespace boards {
namespace {

constexpr std::size_t kQueueWords = 256;  // later words are lost

std::uint16_t nearestWord(double counts) {
    return static_cast<std::uint16_t>(std::clamp(pc::truncate(std::round(counts)), INT16_MIN, INT16_MAX));
}

}  // namespace

Frame TrackerCard::measure(int sensor) {
    Pose seen = poses_[sensor];
    for (double* distance : {&seen.x, &seen.y, &seen.z}) *distance += stray();
    for (double* angle : {&seen.azimuth, &seen.elevation, &seen.roll}) *angle += stray() * kRadiansPerDegree;
    return Frame::of(seen);
}

double TrackerCard::stray() { return faults.jitter * (2.0 * noise_() / noise_.max() - 1); }

std::uint16_t TrackerCard::distanceWord(double millimetres, double millimetresPerCount) {
    return nearestWord(millimetres / millimetresPerCount);
}

std::uint16_t TrackerCard::angleWord(double radians, double radiansPerCount) {
    // Half a turn has two words. A level InsideTRAK sensor sits right there, so rounding errors must
    // not choose between them: its roll would flicker between nothing and a whole turn.
    const double halfTurn = std::round(std::numbers::pi / radiansPerCount);
    const double counts = std::round(std::remainder(radians / radiansPerCount, 2 * halfTurn));
    return nearestWord(counts == -halfTurn ? halfTurn : counts);
}

void TrackerCard::reply(std::uint16_t word) {
    if (!faults.mute && replies_.size() < kQueueWords) replies_.push_back(word);
}

std::uint16_t TrackerCard::takeReply() {
    if (replies_.empty()) return 0;
    const std::uint16_t word = replies_.front();
    replies_.pop_front();
    return word;
}

}  // namespace boards
