#include "boards/tracker/pose.h"

#include <cmath>

namespace boards {
namespace {

enum Axis { X, Y, Z };

// Turns the first axis towards the second.
Frame rotation(Axis from, Axis to, double angle) {
    Frame frame;
    frame.axes[from][from] = frame.axes[to][to] = std::cos(angle);
    frame.axes[from][to] = std::sin(angle);
    frame.axes[to][from] = -std::sin(angle);
    return frame;
}

}  // namespace

Frame Frame::aboutX(double angle) { return rotation(Y, Z, angle); }
Frame Frame::aboutY(double angle) { return rotation(Z, X, angle); }
Frame Frame::aboutZ(double angle) { return rotation(X, Y, angle); }

Frame Frame::of(const Pose& pose) {
    Frame frame = aboutY(pose.roll) * aboutX(pose.elevation) * aboutZ(pose.azimuth);
    frame.origin = {pose.x, pose.y, pose.z};
    return frame;
}

Pose Frame::pose() const {
    constexpr double kVertical = 1e-9;
    const auto& [right, forward, up] = axes;
    const double level = std::hypot(forward[X], forward[Y]);

    Pose pose{.x = origin[X], .y = origin[Y], .z = origin[Z], .elevation = std::atan2(forward[Z], level)};
    if (level < kVertical) {  // azimuth and roll are now the same turn
        pose.azimuth = std::atan2(right[Y], right[X]);
    } else {
        pose.azimuth = std::atan2(-forward[X], forward[Y]);
        pose.roll = std::atan2(-right[Z], up[Z]);
    }
    return pose;
}

Frame Frame::inverse() const {
    Frame back;
    for (const Axis row : {X, Y, Z})
        for (const Axis column : {X, Y, Z}) back.axes[row][column] = axes[column][row];
    back.origin = back.turn({-origin[X], -origin[Y], -origin[Z]});
    return back;
}

Frame::Vector Frame::turn(const Vector& direction) const {
    Vector turned{};
    for (const Axis row : {X, Y, Z})
        for (const Axis column : {X, Y, Z}) turned[column] += direction[row] * axes[row][column];
    return turned;
}

Frame Frame::operator*(const Frame& next) const {
    Frame both{.origin = next.turn(origin)};
    for (const Axis axis : {X, Y, Z}) {
        both.axes[axis] = next.turn(axes[axis]);
        both.origin[axis] += next.origin[axis];
    }
    return both;
}

}  // namespace boards
