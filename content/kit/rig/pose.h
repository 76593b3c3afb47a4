// How a jointed figure is bent, and how that changes with time.
//     const Pose stride = {{"thigh.left", {.pitch = 30}}, {"thigh.right", {.pitch = -20}}};
//     const Clip walk = Clip::loop(24, {{0, stride}, {6, pass}, {12, stride.mirrored()}, {18, pass.mirrored()}});
#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/kit/mesh/space.h"

namespace kit {

// Each bone's angles against its parent, by name. A bone that isn't named is straight.
struct Pose {
    std::map<std::string, Angles> joints;

    Pose() = default;
    Pose(std::initializer_list<std::pair<const std::string, Angles>> joints) : joints(joints) {}

    Angles operator[](const std::string& bone) const;

    [[nodiscard]] Pose with(const Pose& changes) const;  // their joints in place of these
    // Left for right; the bones of a pair have names that end in ".left" and ".right".
    [[nodiscard]] Pose mirrored() const;
    [[nodiscard]] Pose withMirror() const { return mirrored().with(*this); }

    Pose operator+(const Pose& other) const;  // angles add, as for a flinch on top of a walk
    Pose operator*(double amount) const;
};

inline Pose mix(const Pose& from, const Pose& to, double t) { return from * (1 - t) + to * t; }

struct Key {
    double frame;
    Pose pose;
};

// Angles flow through their keys without overshooting, so two equal keys hold still. They are not
// wrapped: from 0 to 360 is a somersault.
class Clip {
public:
    static Clip once(int frameCount, std::vector<Key> keys) { return {frameCount, std::move(keys), false}; }
    static Clip loop(int frameCount, std::vector<Key> keys) { return {frameCount, std::move(keys), true}; }

    int frameCount() const { return frameCount_; }
    Pose at(double frame) const;
    [[nodiscard]] Clip mirrored() const;

private:
    Clip(int frameCount, std::vector<Key> keys, bool loops);

    Key key(int index) const;  // also those before the first and after the last

    int frameCount_;
    std::vector<Key> keys_;
    bool loops_;
};

}  // namespace kit
