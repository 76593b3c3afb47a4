#include "games/KORVA/shows/waiting_display.h"

#include <array>
#include <span>
#include <string_view>

#include "games/KORVA/core/game.h"
#include "games/KORVA/defs/bitmaps.h"
#include "games/KORVA/scene/display_object.h"
#include "games/KORVA/scene/resources.h"

namespace korva {
namespace {

struct Word {
    std::string_view letters;
    int dx, dy;  // of its first letter from the screen's centre
};

constexpr Word kWords[] = {{"FOCUS", -75, -10}, {"GLOAMCAP", -95, 40}};
constexpr int kLetters = 13;
constexpr int kLetterGap = 2;
constexpr int kTensDx = -22, kUnitsDx = 0, kAloneDx = -11, kDigitsDy = -60;
constexpr PIXCOL kDigitColour{170, 170, 200, 0};
constexpr PIXCOL kWhite{255, 255, 255, 0};
constexpr UINT32 kSendPulse = PIX_MODEL_DATA;  // a bitmap's colour
constexpr INT32 kPanelPriority = 999;          // behind the letters and digits, which keep the bitmaps' 1000

// A pulse: the start colour's green and blue fall, then the end colour's, then each rises again.
enum class Pulse : UINT8 { StartFalls, EndFalls, StartRises, EndRises };

struct SeatDisplay {
    GAMEOBJ panel;
    std::array<GAMEOBJ, kLetters> letters;
    std::array<GAMEOBJ, 2> digits;                        // tens, units
    std::array<std::array<FLOAT32, 4>, kLetters> colour;  // start green, blue; end green, blue
    std::array<Pulse, kLetters> state;
};

PerSeat<SeatDisplay> displays{};
PerGame<UINT8> letter_phase{};

SeatDisplay& displayOf(int game) { return displays[seatOf(game)]; }

bool place(GAMEOBJ& object, int bitmap, int x, int y) {
    if (OBJ_define_bitmap(kScreenBitmap, &object, bitmap, 1.0f) != 0) return false;
    object.bitmap->dstx = static_cast<INT16>(x);
    object.bitmap->dsty = static_cast<INT16>(y);
    return true;
}

void showWhole(GAMEOBJ& object, int game) {
    OBJ_set_model(&object, kSendAll);
    OBJ_show(&object, game);
}

void showPanel(int game) {
    GAMEOBJ& panel = displayOf(game).panel;
    const BITMAPDEF& picture = bitmap_table[Backdrop];
    if (!place(panel, Backdrop, screen_centre.x - picture.width / 2, screen_centre.y - picture.height / 2)) return;
    panel.model.priority = kPanelPriority;
    showWhole(panel, game);
}

void showLetters(int game) {
    SeatDisplay& display = displayOf(game);
    int index = 0;
    for (const Word& word : kWords) {
        int x = screen_centre.x + word.dx;
        for (const char letter : word.letters) {
            const int bitmap = glyphOf(letter);
            GAMEOBJ& object = display.letters[index];
            display.colour[index].fill(255);
            display.state[index++] = Pulse::StartFalls;
            const bool placed = place(object, bitmap, x, screen_centre.y + word.dy);
            x += bitmap_table[bitmap].width + kLetterGap;
            if (!placed) continue;
            object.bitmap->mode |= PIX_BLIT_RAMP;
            object.bitmap->startcolor = object.bitmap->endcolor = kWhite;
            showWhole(object, game);
        }
    }
    letter_phase[game] = 0;
}

int digitX(int which, bool alone) { return screen_centre.x + (alone ? kAloneDx : which == 0 ? kTensDx : kUnitsDx); }

void showDigits(int game) {
    const int seconds = static_cast<int>(wait_time[game]);
    const std::array<int, 2> values{seconds / 10, seconds % 10};
    for (int which = 0; which < 2; ++which) {
        GAMEOBJ& digit = displayOf(game).digits[which];
        if (!place(digit, Glyph::Digit0 + values[which], digitX(which, false), screen_centre.y + kDigitsDy)) continue;
        digit.bitmap->startcolor = kDigitColour;
        showWhole(digit, game);
    }
}

// Returns true when the pulse has come round to white again.
bool stepPulse(std::array<FLOAT32, 4>& colour, Pulse& state) {
    const FLOAT32 slow = frame_time * 1024, fast = frame_time * 2048;
    const auto fall = [&](int first, FLOAT32 by, Pulse next) {
        colour[first] -= by;
        colour[first + 1] -= by;
        if (colour[first] >= 0) return;
        colour[first] = colour[first + 1] = 0;
        state = next;
    };
    const auto rise = [&](int first, FLOAT32 by, Pulse next) {
        colour[first] += by;
        colour[first + 1] += by;
        if (colour[first] <= 255) return false;
        colour[first] = colour[first + 1] = 255;
        state = next;
        return true;
    };
    switch (state) {
        case Pulse::StartFalls: fall(0, slow, Pulse::EndFalls); return false;
        case Pulse::EndFalls: fall(2, fast, Pulse::StartRises); return false;
        case Pulse::StartRises: rise(0, fast, Pulse::EndRises); return false;
        case Pulse::EndRises: return rise(2, slow, Pulse::StartFalls);
    }
    return false;
}

// Phase 0 pulses FOCUS, phase 1 GLOAMCAP and phase 2 both.
std::pair<int, int> lettersOfPhase(int phase) {
    const int first = static_cast<int>(kWords[0].letters.size());
    if (phase == 0) return {0, first};
    if (phase == 1) return {first, kLetters};
    return {0, kLetters};
}

}  // namespace

void WAITSHOW_init(int game) {
    showPanel(game);
    showLetters(game);
    showDigits(game);
}

void WAITSHOW_pulse(int game) {
    SeatDisplay& display = displayOf(game);
    const auto [first, end] = lettersOfPhase(letter_phase[game]);
    for (int i = first; i < end; ++i) {
        auto& colour = display.colour[i];
        if (stepPulse(colour, display.state[i]) && i == first) letter_phase[game] = (letter_phase[game] + 1) % 3;
        GAMEOBJ& letter = display.letters[i];
        if (!letter.defined) continue;
        letter.bitmap->startcolor.green = static_cast<UINT8>(colour[0]);
        letter.bitmap->startcolor.blue = static_cast<UINT8>(colour[1]);
        letter.bitmap->endcolor.green = static_cast<UINT8>(colour[2]);
        letter.bitmap->endcolor.blue = static_cast<UINT8>(colour[3]);
        OBJ_send_bitmap(&letter, kSendPulse);
    }
}

void WAITSHOW_count(int game) {
    const int seconds = wait_time[game] > 0 ? static_cast<int>(wait_time[game]) : 0;
    const std::array<int, 2> values{seconds / 10, seconds % 10};
    auto& digits = displayOf(game).digits;
    for (int which = 0; which < 2; ++which) {
        if (!digits[which].defined) continue;
        OBJ_set_bitmap(&digits[which], Glyph::Digit0 + values[which]);
        OBJ_send_bitmap(&digits[which], kSendPulse);
    }
    GAMEOBJ& tens = digits[0];
    if (wait_time[game] >= 10 || !tens.defined || !tens.shown[seatOf(game)]) return;
    OBJ_hide(&tens, game);
    if (!digits[1].defined) return;
    digits[1].bitmap->dstx = static_cast<INT16>(digitX(1, true));
    OBJ_send_bitmap(&digits[1], kSendAll);
}

void WAITSHOW_free(int game) {
    SeatDisplay& display = displayOf(game);
    const auto freeIfDefined = [](GAMEOBJ& object) {
        if (object.defined) OBJ_free(&object);
    };
    for (GAMEOBJ& letter : display.letters) freeIfDefined(letter);
    for (GAMEOBJ& digit : display.digits) freeIfDefined(digit);
    freeIfDefined(display.panel);
}

}  // namespace korva
