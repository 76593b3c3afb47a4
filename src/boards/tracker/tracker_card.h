// What the two kinds of tracker card have in common: sensors that the cabinet moves, faults, and a
// queue of reply words.
#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

#include "boards/tracker/pose.h"

namespace boards {

class TrackerCard {
public:
    struct Faults {
        bool absent = false;
        bool mute = false;          // takes commands and answers none
        bool noNoiseReply = false;  // SpacePad only
        double jitter = 0;          // each reading strays by up to this many millimetres and degrees
    };

    // Sensors count from 0 here; the cards' own commands count them from 1.
    void setPose(int sensor, const Pose& pose) { poses_.at(sensor) = pose; }
    const Pose& pose(int sensor) const { return poses_.at(sensor); }

    Faults faults;

protected:
    explicit TrackerCard(int sensors) : poses_(sensors) {}
    ~TrackerCard() = default;

    Frame measure(int sensor);

    static std::uint16_t distanceWord(double millimetres, double millimetresPerCount);
    static std::uint16_t angleWord(double radians, double radiansPerCount);

    void reply(std::uint16_t word);
    bool replyWaiting() const { return !replies_.empty(); }
    std::uint16_t takeReply();
    void dropReplies() { replies_.clear(); }

private:
    double stray();

    std::vector<Pose> poses_;
    std::deque<std::uint16_t> replies_;
    std::minstd_rand noise_;
};

}  // namespace boards
