#include <algorithm>
#include <cmath>

#include "tests/play/vk7/steps/steps.h"

namespace steps {
namespace {

constexpr double kSpeed = 5000;
constexpr double kDegreesPerSecond = 180;

// He takes a second to reach full speed and half a second to stop, which leaves him this far behind.
constexpr double kSecondsLost = 0.25;
constexpr double kRunUpAndOut = 3750;

// The stairs are 3000 long and are taken at 0.7 of the speed.
constexpr double kStairsFrom = 15000, kStairsTo = 18000;
constexpr double kSecondsLostOnStairs = (kStairsTo - kStairsFrom) / kSpeed * (1 / 0.7 - 1);

constexpr double kSecondsToPickUp = 1.5;

double secondsToWalk(double distance) {
    return distance < kRunUpAndOut ? std::sqrt(distance / kRunUpAndOut) : distance / kSpeed + kSecondsLost;
}

double reach(Place place) { return std::max(std::abs(place.x), std::abs(place.y)); }

}  // namespace

Walker::Walker(int seat, Place start) : Walker(seat, start, {0, 0}) {}

Walker::Walker(int seat, Place start, Place facing) : seat_(seat), at_(start), ahead_(bearingOf(facing)) {}

double Walker::bearingOf(Place target) const { return std::atan2(at_.x - target.x, target.y - at_.y) * 180 / M_PI; }

Script Walker::face(Place target) {
    const double turn = std::remainder(bearingOf(target) - ahead_ - turned_, 360);
    turned_ = std::remainder(turned_ + turn, 360);
    return look(seat_, turned_) + wait(std::abs(turn) / kDegreesPerSecond + 0.1);
}

Script Walker::walkTo(Place target) {
    const Script turn = face(target);
    const bool takesStairs = (reach(at_) < kStairsFrom) != (reach(target) < kStairsFrom);
    const double seconds =
        secondsToWalk(std::hypot(target.x - at_.x, target.y - at_.y)) + (takesStairs ? kSecondsLostOnStairs : 0);
    at_ = target;
    const std::string button = std::to_string(seat_) + " walk\n";
    return turn + "press " + button + wait(seconds) + "release " + button + wait(0.5);
}

Script Walker::shootAt(Place target, double degreesUp) {
    const Script turn = face(target);
    return turn + point(seat_, turned_, degreesUp) + wait(0.1) + tap(seat_, "fire");
}

Script Walker::reelFrom(Place shooter) {
    constexpr double kKnockBack = 5500;
    const double share = kKnockBack / std::hypot(at_.x - shooter.x, at_.y - shooter.y);
    at_ = {at_.x + share * (at_.x - shooter.x), at_.y + share * (at_.y - shooter.y)};
    return wait(2);
}

Script Walker::fetchEgg() {
    const bool southward = at_.x > 0;
    Script script = walkTo(southward ? Place{0, -12000} : Place{-12000, 0});
    script += walkTo(southward ? Place{0, -39000} : Place{-29500, 0});
    return script + wait(kSecondsToPickUp);
}

Script Walker::deliverEgg() {
    const double share = 2000 / std::hypot(at_.x, at_.y);
    return walkTo({at_.x * share, at_.y * share});
}

}  // namespace steps
