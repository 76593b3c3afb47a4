#include "games/KORVA/scene/play_displays.h"

#include <algorithm>

#include "games/KORVA/core/cart.h"
#include "games/KORVA/core/options.h"
#include "games/KORVA/defs/bitmaps.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/messages.h"
#include "games/KORVA/scene/resources.h"

namespace korva {
namespace {

constexpr PIXCOL kTop{255, 200, 200, 0};  // shading down to red
constexpr PIXCOL kFoot{255, 0, 0, 0};
constexpr int kScoreY = 10;
constexpr std::array<int, 5> kScoreX = {-64, -38, -12, 14, 40};
enum TimeDigit { kMinutes, kColon, kTens, kUnits };
struct Place {
    int dx, dyFromFoot;
};
constexpr std::array<Place, 4> kTimePlaces = {{{30, 40}, {55, 45}, {65, 40}, {88, 40}}};

bool showDigit(GAMEOBJ& digit, int bitmap, int x, int y, int seat) {
    if (OBJ_define_bitmap(kScreenBitmap, &digit, bitmap, 1.0f) != 0 || !digit.defined) return false;
    digit.bitmap->dstx = INT16(x);
    digit.bitmap->dsty = INT16(y);
    digit.bitmap->mode = PIX_BLIT_RAMP;
    digit.bitmap->startcolor = kTop;
    digit.bitmap->endcolor = kFoot;
    OBJ_send_bitmap(&digit, kSendAll);
    OBJ_show(&digit, seat);
    return true;
}

void setDigit(GAMEOBJ& digit, int value) {
    if (!digit.defined) return;
    OBJ_set_bitmap(&digit, Glyph::Digit0 + value);
    OBJ_send_bitmap(&digit, kSendAll);
}

void freeAll(std::span<GAMEOBJ> objects) {
    for (GAMEOBJ& object : objects)
        if (object.defined) OBJ_free(&object);
}

void showTime(int seat, FLOAT32 left) {
    const int t = int(left);
    if (t == time_shown[seat]) return;
    time_shown[seat] = t;
    const int minutes = t / 60, seconds = t - 60 * minutes;
    auto& digits = time_digits[seat];
    if (digits[kMinutes].defined) {
        if (minutes != 0) OBJ_show(&digits[kMinutes], seat);
        if (minutes == 0) OBJ_hide(&digits[kMinutes], seat);
    }
    setDigit(digits[kMinutes], std::min(minutes, 9));  // the clock has one digit of minutes
    setDigit(digits[kTens], seconds / 10);
    setDigit(digits[kUnits], seconds % 10);
}

}  // namespace

void SCORE_show(INT32 seat) {
    seat &= 1;
    for (std::size_t i = 0; i < kScoreX.size(); ++i) {
        if (!showDigit(score_digits[seat][i], Glyph::Digit0, screen_centre.x + kScoreX[i], kScoreY, seat))
            MSG_print("Cannot create bitmap (score)");
    }
    score_shown[seat] = 0;
}

void SCORE_update(INT32 game, INT32 seat) {
    seat &= 1;
    const INT32 v = cartOf(game, seat)->score;
    if (v == score_shown[seat]) return;
    score_shown[seat] = v;
    const std::array<int, 5> values = {(v % 100000) / 10000, (v % 10000) / 1000, (v % 1000) / 100, (v % 100) / 10,
                                       v % 10};
    for (std::size_t i = 0; i < values.size(); ++i) setDigit(score_digits[seat][i], std::clamp(values[i], 0, 9));
}

void SCORE_free(INT32 seat) { freeAll(score_digits[seat & 1]); }

void TIME_show(INT32 seat) {
    seat &= 1;
    for (std::size_t i = 0; i < kTimePlaces.size(); ++i) {
        const int bitmap = i == kColon ? Glyph::Colon : Glyph::Digit0;
        const Place& place = kTimePlaces[i];
        if (!showDigit(time_digits[seat][i], bitmap, screen_centre.x + place.dx, screen_size.y - place.dyFromFoot,
                       seat))
            MSG_print("Cannot initialise bitmap (time)");
    }
    time_shown[seat] = 0;
}

void TIME_update(INT32 game, INT32 seat) {
    seat &= 1;
    CART& cart = *cartOf(game, seat);
    if (cart.time_left == kClockStops) {
        for (GAMEOBJ& digit : time_digits[seat])
            if (digit.defined) OBJ_hide(&digit, seat);
        cart.time_left = kClockStopped;
        return;
    }
    if (cart.time_left == kClockStopped) return;
    if (!free_time) cart.time_left = std::max(cart.time_left - frame_time, 0.0f);
    showTime(seat, cart.time_left);
}

void TIME_free(INT32 seat) { freeAll(time_digits[seat & 1]); }

}  // namespace korva
