#include "games/VK7/program/partner.h"

#include "games/VK7/core/controls.h"
#include "games/VK7/shows/credits.h"
#include "pc/timing.h"

namespace vk7 {
namespace {

constexpr INT32 kPatience = 5 * pc::kClockTicksPerSecond;

// On the process clock.
INT32 lastHeard = 0;
INT32 lastTogether = 0;  // a pod that can be heard may still have given up on this one

bool longSince(INT32 time) { return pc::processClock() - time > kPatience; }

bool partnerInLesson() { return game_mode[kSlots] == GameMode::LessonSetup || game_mode[kSlots] == GameMode::Lesson; }

void forgetPartnersSeats() {
    for (int seat = kSeats; seat < 2 * kSeats; ++seat) {
        creditWaiting[seat] = false;
        joy[seat].buttons = 0;
    }
}

}  // namespace

void PARTNER_heard(int itsPlayers) {
    frameArrived = true;
    lastHeard = pc::processClock();
    if (itsPlayers == kRows || partnerInLesson()) lastTogether = lastHeard;
}

bool PARTNER_silent() { return longSince(lastHeard); }

void PARTNER_watch() {
    if (PARTNER_silent()) forgetPartnersSeats();

    if (!waitForFrame && !isFourPlayerGame()) {
        partnerLost = false;
        lastTogether = pc::processClock();
    } else if (longSince(lastTogether)) {
        if (waitForFrame) {
            LINK_abandon();
        } else {
            partnerLost = true;
        }
    }
}

}  // namespace vk7
