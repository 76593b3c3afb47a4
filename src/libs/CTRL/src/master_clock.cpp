#include "master_clock.h"

#include <cmath>
#include <initializer_list>

#include "pc/ports.h"
#include "pc/timing.h"
#include "registers/format_card.h"

namespace {

namespace fcd = reg::format_card;

constexpr FLOAT64 kWrapSeconds = 0x1p32 / fcd::kTimerHertz;
constexpr FLOAT64 kToleranceSeconds = 5;  // of a freshly loaded count, and of a step back
constexpr int kStartAttempts = 10;
constexpr UINT32 kStartRetryMs = 100;
constexpr UINT8 kReloadByte = 0xFF;

UINT32 ioAddr = 0;   // 0 until there is a card
FLOAT64 offset = 0;  // the system time at which the count will reach zero
FLOAT64 lastTime = 0;
VBOOL masterClockStopped = FALSE;
FLOAT64 masterClockOffset = 0;  // running: system time less master time; stopped: the master time

FLOAT64 processSeconds() { return static_cast<FLOAT64>(pc::processClock()) / pc::kClockTicksPerSecond; }

void loadCounter(fcd::TimerCommand program, fcd::Port counter) {
    pc::out8(ioAddr + fcd::TimerControl, program);
    pc::out8(ioAddr + counter, kReloadByte);
    pc::out8(ioAddr + counter, kReloadByte);
}

FLOAT64 secondsLeft() {
    pc::out8(ioAddr + fcd::TimerControl, fcd::LatchBoth);
    UINT32 count = 0;
    int shift = 0;
    for (const fcd::Port counter : {fcd::TimerLow, fcd::TimerLow, fcd::TimerHigh, fcd::TimerHigh}) {
        count |= UINT32{pc::in8(ioAddr + counter)} << shift;
        shift += 8;
    }
    return static_cast<FLOAT64>(count) / fcd::kTimerHertz;
}

// The same subtraction turns either meaning of masterClockOffset into the other.
void setStopped(VBOOL stopped) {
    if (masterClockStopped == stopped) return;
    masterClockOffset = CTRLI_FCD_GetSystemTime() - masterClockOffset;
    masterClockStopped = stopped;
}

}  // namespace

void CTRLI_FCD_InitTimers(UINT32 ioBase) {
    if (ioAddr != 0) return;
    ioAddr = ioBase;
    loadCounter(fcd::ProgramLow, fcd::TimerLow);
    loadCounter(fcd::ProgramHigh, fcd::TimerHigh);

    // The chained counters may take a moment to show their load value.
    FLOAT64 left = secondsLeft();
    for (int attempt = 1; attempt < kStartAttempts && std::abs(left - kWrapSeconds) >= kToleranceSeconds; ++attempt) {
        pc::delay(kStartRetryMs);
        left = secondsLeft();
    }
    offset = processSeconds() + left;
}

FLOAT64 CTRLI_FCD_GetSystemTime() {
    if (ioAddr == 0) return processSeconds();
    const FLOAT64 left = secondsLeft();
    if (offset - left < lastTime - kToleranceSeconds) offset += kWrapSeconds;
    return lastTime = offset - left;
}

FLOAT64 CTRLI_FCD_GetMasterTime() {
    return masterClockStopped ? masterClockOffset : CTRLI_FCD_GetSystemTime() - masterClockOffset;
}

void CTRLI_FCD_StopMasterClock() { setStopped(TRUE); }
void CTRLI_FCD_StartMasterClock() { setStopped(FALSE); }
VBOOL CTRLI_FCD_MasterClockStopped() { return masterClockStopped; }
