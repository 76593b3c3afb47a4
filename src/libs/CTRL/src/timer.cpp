#include "timer.h"

#include "master_clock.h"

namespace {

QrcTimerState stored(QrcTimerState state) { return state == PAUSED ? STOPPED : state; }

}  // namespace

QrcTimer::QrcTimer(QrcTimerType seconds, QrcTimerDirection way, QrcTimerState initial)
    : timerState(stored(initial)), timerDirection(way) {
    setReading(seconds);
}

FLOAT64 QrcTimer::reading() const {
    if (timerState == STOPPED) return timerOffset;
    const FLOAT64 now = CTRLI_FCD_GetMasterTime();
    return timerDirection == COUNT_UP ? now - timerOffset : timerOffset - now;
}

void QrcTimer::setReading(FLOAT64 seconds) {
    if (timerState == STOPPED)
        timerOffset = seconds;
    else
        timerOffset = CTRLI_FCD_GetMasterTime() + (timerDirection == COUNT_UP ? -seconds : seconds);
}

QrcTimerType QrcTimer::time() const { return static_cast<QrcTimerType>(reading()); }

void QrcTimer::time(QrcTimerType seconds) { setReading(seconds); }

QrcTimerState QrcTimer::state() const {
    return timerState == RUNNING && CTRLI_FCD_MasterClockStopped() ? PAUSED : timerState;
}

void QrcTimer::state(QrcTimerState wanted) {
    if (stored(wanted) == timerState) return;
    const FLOAT64 seconds = reading();
    timerState = stored(wanted);
    setReading(seconds);
}

void QrcTimer::direction(QrcTimerDirection way) {
    if (way == timerDirection) return;
    if (timerState == RUNNING) timerOffset = 2 * CTRLI_FCD_GetMasterTime() - timerOffset;
    timerDirection = way;
}

void QrcTimer::pauseAllTimers() { CTRLI_FCD_StopMasterClock(); }

void QrcTimer::resumeAllTimers() { CTRLI_FCD_StartMasterClock(); }
