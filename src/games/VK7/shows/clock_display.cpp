// The game's clock at the foot of each seat's screen: minutes, seconds and tenths.
#include <algorithm>

#include "games/VK7/core/slots.h"
#include "games/VK7/core/views.h"
#include "games/VK7/scene/bitmaps.h"
#include "games/VK7/shows/pictures.h"
#include "games/VK7/shows/score_display.h"

namespace vk7 {
namespace {

enum Place { Minutes, FirstColon, TensOfSeconds, Seconds, SecondColon, Tenths, PlaceCount };

constexpr std::array<int, PlaceCount> kPlaceX{-38, -22, -16, 1, 17, 23};  // from the middle of the screen
constexpr int kDigitsAboveFoot = 40;
constexpr int kColonsAboveFoot = 35;
constexpr int kSecondsPerMinute = 60;

void showGlyph(int seat, Place place, const BLITDESC& glyph, int aboveFoot) {
    ARENAOBJ object;
    placeGlyph(object, slots::overlay(seat, slots::kClock + place), priority::kOverlay, glyph,
               {screenCentreX + kPlaceX[place], screenHeight - aboveFoot}, kYellow);
    object.send();
    object.sendShadow(slots::overlay(seat, slots::kClockShadows + place));
}

void showDigit(int seat, Place place, int digit) { showGlyph(seat, place, timerDigitBlits[digit], kDigitsAboveFoot); }

// A clock that is not running shows a round time.
int tenthsLeft(int slot) {
    if (!playStarted[slot] || gameTimeLeft[slot] <= 0) return 0;
    return std::clamp(static_cast<int>((1 - secondFraction[slot]) * 10), 0, 9);
}

}  // namespace

void HUD_init(int slot) {
    if (demoRunning[slot]) return;
    HUD_show_time(slot);
    for (const int seat : seatsOf(slot)) {
        for (const Place colon : {FirstColon, SecondColon}) {
            showGlyph(seat, colon, blits[Bitmap::Colon], kColonsAboveFoot);
        }
        for (const int first : {slots::kClock, slots::kClockShadows}) {
            addSlotsToViews(slots::overlay(seat, first), PlaceCount, windowView[seat]);
        }
    }
}

void HUD_show_time(int slot) {
    if (demoRunning[slot]) return;
    const int time = std::clamp(gameTimeLeft[slot], 0, kLongestClock);
    for (const int seat : seatsOf(slot)) {
        showDigit(seat, Minutes, time / kSecondsPerMinute);
        showDigit(seat, TensOfSeconds, time % kSecondsPerMinute / 10);
        showDigit(seat, Seconds, time % 10);
        showDigit(seat, Tenths, tenthsLeft(slot));
    }
}

}  // namespace vk7
