#include "games/VK7/shows/score_panel.h"

#include "games/VK7/core/slots.h"
#include "games/VK7/core/views.h"
#include "games/VK7/scene/bitmaps.h"
#include "games/VK7/scene/overlays.h"
#include "games/VK7/shows/pictures.h"

namespace vk7 {
namespace {

constexpr int kMiddleY = 30;

constexpr int kDigitSize = kBitmapFiles[Bitmap::Digit0].width;
constexpr int kScoreDigitSize = kDigitSize * 3 / 2;
constexpr int kScorePitch = kScoreDigitSize + 1;

constexpr int kPlateX = 54;
constexpr std::array<int, 2> kCounterX{42, 58};
constexpr int kGaugeAboveFoot = 18;

// A digit over its own shadow, in two model slots.
class ShadowedDigit {
public:
    void init(int firstSlot, int x, int size, Rgb colour) {
        const BLITDESC& zero = charBlits[Glyph::Digit0];
        const int y = kMiddleY - size / 2;
        placeGlyph(face_, firstSlot, priority::kOverlayFace, zero, {x, y}, colour);
        face_.setSize(size, size);
        face_.setGlow(colour);
    }

    void show(int glyph, UINT32 views) {
        face_.setPicture(charBlits[glyph]);
        face_.send();
        face_.sendShadow(face_.modelNumber + 1);
        addSlotsToViews(face_.modelNumber, kSlots, views);
    }

    void hide(UINT32 views) const { removeSlotsFromViews(face_.modelNumber, kSlots, views); }

    static constexpr int kSlots = 2;

private:
    ARENAOBJ face_;
};

struct ScorePanel {
    std::array<ShadowedDigit, kScoreDigits> score;
    std::array<ShadowedDigit, kCounterX.size()> eggCounter;
};

PerSeat<ScorePanel> panels;

void placeFourColours(ARENAOBJ& object, int slot, int priority, Bitmap picture, Pixel at, int palette) {
    object.resetOnScreen(slot, priority, blits[picture], PIX_BLIT_PALETTE, at.x, at.y);
    object.bitmap.paletteNumber = palette;
}

void initScore(int seat, Character character) {
    const int left = 2 * screenWidth / 3 - kScoreDigits * kScorePitch / 2;
    for (int i = 0; i < kScoreDigits; ++i) {
        panels[seat].score[i].init(slots::overlay(seat, slots::kScoreDigits + i * ShadowedDigit::kSlots),
                                   left + i * kScorePitch, kScoreDigitSize, characterColours[character]);
    }
}

void initEggCounter(int seat, Character character) {
    const int plateSlot = slots::overlay(seat, slots::kEggCounter);
    const Pixel at{kPlateX, kMiddleY - kBitmapFiles[Bitmap::Eggs1].height / 2};
    ARENAOBJ plate;
    placeFourColours(plate, plateSlot, priority::kOverlay, Bitmap::Eggs1, at,
                     kEggPalettes + games::numberOf(character));
    present(plate, windowView[seat]);

    for (int i = 0; i < std::ssize(kCounterX); ++i) {
        panels[seat].eggCounter[i].init(plateSlot + 1 + i * ShadowedDigit::kSlots, kCounterX[i], kDigitSize, kWhite);
    }
}

void initGauge(int seat, Character character, bool shown) {
    const auto build = [&](ARENAOBJ& object, int offset, int priority, Bitmap picture) {
        placeFourColours(object, slots::overlay(seat, offset), priority, picture,
                         centred(picture, screenHeight - kGaugeAboveFoot), kGaugePalettes + games::numberOf(character));
        object.setSize(kBitmapFiles[picture].width, kBitmapFiles[picture].height / 2);
        object.send();
        setShown(object, windowView[seat], shown);
    };
    ARENAOBJ frame;
    build(frame, slots::kGaugeFrame, priority::kOverlay, Bitmap::GaugeFrame);
    build(gaugeObject[seat], slots::kGaugeBar, priority::kOverlayFace, Bitmap::GaugeBar);
}

}  // namespace

void SCORE_PANEL_init(int seat, Character character, bool withGauge) {
    initScore(seat, character);
    initEggCounter(seat, character);
    initGauge(seat, character, withGauge);
    SCORE_PANEL_show(seat, 0, 0);
}

void SCORE_PANEL_show(int seat, int score, int eggCount) {
    const UINT32 view = windowView[seat];
    for (int place = kScoreDigits; ShadowedDigit & digit : panels[seat].score) {
        digit.show(digitGlyph(score, --place), view);
    }

    auto& [first, second] = panels[seat].eggCounter;
    if (eggCount < 10) {
        first.show(digitGlyph(eggCount, 0), view);
        second.hide(view);
    } else {
        first.show(digitGlyph(eggCount, 1), view);
        second.show(digitGlyph(eggCount, 0), view);
    }
}

}  // namespace vk7
