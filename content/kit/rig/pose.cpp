#include "content/kit/rig/pose.h"

#include <array>

#include "content/kit/base/require.h"

namespace kit {
namespace {

constexpr double Angles::*kAxes[] = {&Angles::turn, &Angles::pitch, &Angles::roll};

std::string otherSide(const std::string& bone) {
    const std::string stem = bone.substr(0, bone.rfind('.'));
    return bone.ends_with(".left") ? stem + ".right" : bone.ends_with(".right") ? stem + ".left" : bone;
}

// The harmonic mean of the slopes on either side of a key, which never overshoots; 0 where the angle turns back.
double slopeBetween(double before, double after) {
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

// The cubic between the middle two of four keys.
double flow(const std::array<Key, 4>& keys, const std::string& bone, double Angles::*axis, double frame) {
    const auto angle = [&](int i) { return keys[i].pose[bone].*axis; };
    const auto slope = [&](int i) { return (angle(i + 1) - angle(i)) / (keys[i + 1].frame - keys[i].frame); };
    const double span = keys[2].frame - keys[1].frame, t = (frame - keys[1].frame) / span;
    const double leaving = slopeBetween(slope(0), slope(1)), arriving = slopeBetween(slope(1), slope(2));
    return mix(angle(1), angle(2), smoothRamp(0, 1, t)) + span * t * (1 - t) * (leaving * (1 - t) - arriving * t);
}

}  // namespace

Angles Pose::operator[](const std::string& bone) const { return joints.contains(bone) ? joints.at(bone) : Angles(); }

Pose Pose::with(const Pose& changes) const {
    Pose result = changes;
    result.joints.insert(joints.begin(), joints.end());
    return result;
}

Pose Pose::mirrored() const {
    Pose result;
    for (const auto& [bone, angles] : joints)
        result.joints[otherSide(bone)] = {-angles.turn, angles.pitch, -angles.roll};
    return result;
}

Pose Pose::operator+(const Pose& other) const {
    Pose result = *this;
    for (const auto& [bone, angles] : other.joints) {
        for (const auto axis : kAxes) result.joints[bone].*axis += angles.*axis;
    }
    return result;
}

Pose Pose::operator*(double amount) const {
    Pose result = *this;
    for (auto& [bone, angles] : result.joints) {
        for (const auto axis : kAxes) angles.*axis *= amount;
    }
    return result;
}

Clip::Clip(int frameCount, std::vector<Key> keys, bool loops)
    : frameCount_(frameCount), keys_(std::move(keys)), loops_(loops) {
    require(frameCount_ > 0 && !keys_.empty(), "clip", "it needs a frame and a key");
    for (int i = 0; i < std::ssize(keys_); ++i) {
        require(key(i).frame < key(i + 1).frame, "clip", "its keys must be in order, and a loop's within its length");
    }
}

Key Clip::key(int index) const {
    const int count = static_cast<int>(keys_.size());
    const int own = loops_ ? (index % count + count) % count : std::clamp(index, 0, count - 1);
    return {keys_[own].frame + (loops_ ? (index - own) / count * frameCount_ : index - own), keys_[own].pose};
}

Pose Clip::at(double frame) const {
    frame = loops_ ? frame - frameCount_ * std::floor(frame / frameCount_)
                   : std::clamp(frame, keys_.front().frame, keys_.back().frame);
    const int next = static_cast<int>(std::ranges::upper_bound(keys_, frame, {}, &Key::frame) - keys_.begin());
    const std::array<Key, 4> around = {key(next - 2), key(next - 1), key(next), key(next + 1)};
    Pose pose = around[1].pose.with(around[2].pose);
    for (auto& [bone, angles] : pose.joints) {
        for (const auto axis : kAxes) angles.*axis = flow(around, bone, axis, frame);
    }
    return pose;
}

Clip Clip::mirrored() const {
    Clip result = *this;
    for (Key& key : result.keys_) key.pose = key.pose.mirrored();
    return result;
}

}  // namespace kit
