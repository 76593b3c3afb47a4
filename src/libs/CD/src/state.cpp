#include "state.h"

#include "pc/timing.h"

namespace cdi {

State state;

bool Drive::isMitsumi() const { return state.Configuration.drives[number - 1].driveType == CD_DRIVE_MITSUMI; }

UINT16 Drive::port() const { return state.Configuration.drives[number - 1].address; }

bool Drive::calledLately() const {
    const INT32 age = pc::processClock() - LastCall;
    return age > 0 && age < kSettleTicks;
}

Drive* findDrive(INT32 number) {
    const bool exists = state.MSCDEX_Present && number >= 1 && number <= state.NumberOfCD;
    return exists ? &state.drives[number - 1] : nullptr;
}

std::span<Drive> allDrives() { return std::span(state.drives).first(state.NumberOfCD); }

}  // namespace cdi
