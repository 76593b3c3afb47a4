#include "games/VK7/shows/coin_sign.h"

#include <cmath>

#include "games/VK7/core/controls.h"
#include "games/VK7/core/slots.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/core/views.h"
#include "games/VK7/scene/bitmaps.h"
#include "games/VK7/shows/pictures.h"

namespace vk7 {
namespace {

constexpr float kBlinkInterval = 0.3f;
constexpr int kMiddleAboveFoot = 24;  // pixels
constexpr Rgb kCreditColour{240, 10, 0};

constexpr float kLevels = 256;
constexpr std::array<float, 3> kShimmerRates{-640, -550, 700};  // levels a second: red, green, blue

struct CoinSign {
    bool wanted = false;
    bool lit = true;
    float blinkTime = 0;
    std::array<float, 3> levels{255, 255, 0};
    ARENAOBJ object;
};

PerSeat<CoinSign> signs;

Rgb shimmer(std::array<float, 3>& levels) {
    for (std::size_t i = 0; i < levels.size(); ++i) {
        levels[i] += kShimmerRates[i] * frameTime;
        levels[i] -= kLevels * std::floor(levels[i] / kLevels);
    }
    const auto level = [&](int i) { return static_cast<UINT8>(static_cast<int>(levels[i])); };
    return {level(0), level(1), level(2)};
}

void showSign(int seat, bool shown) {
    for (const int offset : {slots::kCoinSign, slots::kCoinSignShadow}) {
        (shown ? PIX_AddModelToView : PIX_RemoveModelFromView)(slots::overlay(seat, offset), windowView[seat]);
    }
}

}  // namespace

void COIN_SIGN_show(int seat) {
    CoinSign& sign = signs[seat];
    sign.wanted = sign.lit = true;
    sign.blinkTime = 0;
}

void COIN_SIGN_hide(int seat) {
    signs[seat].wanted = false;
    showSign(seat, false);
}

void COIN_SIGN_update(int seat) {
    CoinSign& sign = signs[seat];
    if (!sign.wanted) return;

    const Bitmap text = creditWaiting[seat] ? Bitmap::PressStart : Bitmap::InsertCoin;
    const Rgb colour = creditWaiting[seat] ? kCreditColour : shimmer(sign.levels);
    const Pixel at = centred(text, screenHeight - kMiddleAboveFoot - kBitmapFiles[text].height / 2);
    placeGlyph(sign.object, slots::overlay(seat, slots::kCoinSign), priority::kMessage, blits[text], at, colour);
    sign.object.send();
    sign.object.sendShadow(slots::overlay(seat, slots::kCoinSignShadow));

    sign.blinkTime += frameTime;
    if (sign.blinkTime > kBlinkInterval) {
        sign.blinkTime = 0;
        sign.lit = !sign.lit;
    }
    showSign(seat, sign.lit);
}

}  // namespace vk7
