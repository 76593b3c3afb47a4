#include "games/PLH/shell/trackers.h"

#include <cmath>

#include "ctrl.h"
#include "games/PLH/core/player_input.h"
#include "trk.h"

namespace plh {
namespace {

constexpr std::array<UINT32, kUnits> kSensorsOfUnit{0x3, 0xC};  // head and hand of each unit
constexpr INT32 kNoticedMove = 100;                               // of the head's height, in whole millimetres
constexpr INT32 kWokenBrightness = 150;
constexpr INT32 kDimming = 8;  // a second

// Once a second: the brightness worked out a second ago goes to the headset, and the next one is worked out.
void dim(int unit, const TRKREC& head) {
    CTRL_SetGloamcapBrightness(playerOfUnit(unit), static_cast<UINT8>(Brightness[unit]));
    const auto moved = static_cast<INT32>(std::abs(head.z - LastHeadHeight[unit]));
    if (moved > kNoticedMove) {
        Brightness[unit] = kWokenBrightness;
    } else {
        Brightness[unit] = Brightness[unit] <= kDimming ? 0 : Brightness[unit] - kDimming;
    }
    LastHeadHeight[unit] = head.z;
}

}  // namespace

void ReadTrackers() {
    for (int unit = 0; unit < kUnits; ++unit) {
        if (!(HW_Active & (1u << unit))) continue;
        const int seat = MachineBase + unit;
        TRK_GetTrackerData(kSensorsOfUnit[unit], TrackerRecs[seat].data(), TrackerMats[seat].data());
        if (NewSecond) dim(unit, TrackerRecs[seat][Head]);
    }
}

}  // namespace plh
