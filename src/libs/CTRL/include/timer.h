// Stopwatches on the master clock: the first format card's 1 MHz counter once CTRL is open, the
// process clock before that or without a card.
#pragma once

#include <iosfwd>

#include "qrctypes.h"

enum QrcTimerState : UINT8 {
    RUNNING,
    STOPPED,
    PAUSED,  // reported while all timers are paused; setting it means STOPPED
};
enum QrcTimerDirection : UINT8 { COUNT_UP, COUNT_DOWN };
using QrcTimerType = FLOAT32;  // seconds

class QrcTimer {
public:
    explicit QrcTimer(QrcTimerType seconds = 0, QrcTimerDirection way = COUNT_UP, QrcTimerState initial = RUNNING);

    bool operator==(const QrcTimer&) const = default;

    QrcTimerType time() const;
    QrcTimerState state() const;
    QrcTimerDirection direction() const { return timerDirection; }

    // Each of these leaves the other two properties as they are. Counting down goes on below zero.
    void time(QrcTimerType seconds);
    void state(QrcTimerState wanted);
    void direction(QrcTimerDirection way);

    static void pauseAllTimers();
    static void resumeAllTimers();

private:
    FLOAT64 reading() const;
    void setReading(FLOAT64 seconds);

    QrcTimerState timerState;
    QrcTimerDirection timerDirection;
    // Stopped: the reading. Running: the master time at which the reading is zero. A pod runs all
    // day, and by evening a FLOAT32 could no longer tell one millisecond from the next.
    FLOAT64 timerOffset = 0;
};

template <class Char, class Traits>
std::basic_ostream<Char, Traits>& operator<<(std::basic_ostream<Char, Traits>& stream, const QrcTimer& timer) {
    return stream << timer.time();
}
