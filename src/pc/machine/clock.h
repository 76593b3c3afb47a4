// The pod's one clock. It moves only when something spends time, and rings its alarms on the way.
#pragma once

#include <chrono>
#include <functional>
#include <vector>

namespace pc {

using Duration = std::chrono::nanoseconds;  // also a moment: the time since the pod was switched on
using namespace std::chrono_literals;

constexpr Duration fromSeconds(double seconds) { return Duration(static_cast<Duration::rep>(seconds * 1e9 + 0.5)); }
constexpr double toSeconds(Duration duration) { return duration.count() / 1e9; }

class Alarm;

class Clock {
public:
    Clock() = default;
    Clock(const Clock&) = delete;

    Duration now() const { return now_; }

    // A board may call these too, to hold the bus until it is ready.
    void spend(Duration cost) { runUntil(now_ + cost); }
    void runUntil(Duration moment) {
        if (moment >= nextDue_) ringAlarms(moment);
        if (moment > now_) now_ = moment;
    }

private:
    friend class Alarm;

    void ringAlarms(Duration until);
    Alarm* earliest() const;

    Duration now_{};
    Duration nextDue_ = Duration::max();  // never later than the earliest alarm
    std::vector<Alarm*> alarms_;
};

// Calls its action with the clock standing at the moment set. Alarms that are due together ring in
// the order in which they were made.
class Alarm {
public:
    Alarm(Clock& clock, std::function<void()> action);
    Alarm(const Alarm&) = delete;
    ~Alarm();

    void setAt(Duration moment);
    void setIn(Duration wait) { setAt(clock_.now() + wait); }
    void setEvery(Duration period);
    void cancel() { due_ = Duration::max(); }
    bool isSet() const { return due_ != Duration::max(); }

private:
    friend class Clock;

    Clock& clock_;
    std::function<void()> action_;
    Duration due_ = Duration::max();
    Duration period_{};
};

}  // namespace pc
