#include "games/KORVA/shows/headsets.h"

#include "ctrl.h"
#include "games/KORVA/scene/messages.h"
#include "txt.h"

namespace korva {

PerSeat<QrcTimer>& brightness_timers() {
    static PerSeat<QrcTimer> timers{QrcTimer(0, COUNT_DOWN, STOPPED), QrcTimer(0, COUNT_DOWN, STOPPED)};
    return timers;
}

bool HEADSET_set_brightness(int seat, INT32 level) {
    const INT32 result = CTRL_SetGloamcapBrightness(playerMaskOf(seat), static_cast<UINT8>(level));
    if (result < 0) {
        const CHAR* text = CTRL_GetErrorText(result);
        MSG_print("%s", text ? text : "");
        return false;
    }
    brightness[seat] = level;
    return true;
}

bool HEADSET_strike(int seat) {
    if (!HEADSET_set_brightness(seat, backlight.strike)) return false;
    QrcTimer& timer = brightness_timers()[seat];
    timer.direction(COUNT_DOWN);
    timer.state(STOPPED);
    timer.time(static_cast<FLOAT32>(backlight.duration) * 0.001f);
    timer.state(RUNNING);
    return true;
}

void HEADSET_print(int seat) { TXT_PrintAt(seat * 40 + 32, 18, "BL:%-3d", brightness[seat]); }

}  // namespace korva
