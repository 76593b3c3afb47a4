#include "games/VK7/shows/pictures.h"

#include "games/VK7/core/slots.h"
#include "games/VK7/scene/bitmaps.h"
#include "games/VK7/scene/graphics.h"

namespace vk7 {
namespace {

constexpr int kCapitalHeight = kBitmapFiles[Bitmap::LetterA].height;

}  // namespace

Pixel centred(Bitmap picture, int y) { return {screenCentreX - kBitmapFiles[picture].width / 2, y}; }

void placePicture(ARENAOBJ& object, int slot, int priority, Bitmap picture, Pixel at) {
    const Mask mask = kBitmapFiles[picture].mask;
    object.resetOnScreen(slot, priority, blits[picture], mask == Mask::None ? 0 : PIX_BLIT_MASK, at.x, at.y);
    object.setMask(mask == Mask::Green ? kMaskGreen : kBlack);
}

void placeGlyph(ARENAOBJ& object, int slot, int priority, const BLITDESC& glyph, Pixel at, Rgb colour) {
    object.resetOnScreen(slot, priority, glyph, PIX_BLIT_COLOUR, at.x, at.y);
    object.setColour(colour);
}

void placeLetter(ARENAOBJ& object, int slot, int glyph, Pixel middle, Ink ink, float scale) {
    const auto scaled = [scale](int pixels) { return static_cast<int>(pixels * scale); };
    const BLITDESC& letter = charBlits[glyph];
    const Pixel corner{middle.x - scaled(letter.srcdx) / 2, middle.y - scaled(kCapitalHeight) / 2};
    placeGlyph(object, slot, priority::kOverlay, letter, corner, ink.top);
    object.setSize(scaled(letter.srcdx), scaled(letter.srcdy));
    setInk(object, ink);
}

void setInk(ARENAOBJ& object, Ink ink) { object.setColours(ink.top, ink.foot); }

void present(PARTOBJ& object, UINT32 views) {
    object.send();
    object.addTo(views);
}

void setShown(const PARTOBJ& object, UINT32 views, bool shown) {
    if (shown) {
        object.addTo(views);
    } else {
        object.removeFrom(views);
    }
}

void showSky(UINT32 views) { PIX_AddModelToView(slots::kStarField, views); }

void clearPicture(int seat) {
    if (maskOfSeat(seat) & channelMask) GFX_clear_to_black(maskOfSeat(seat));
}

int glyphOf(char capital) { return Glyph::A + capital - 'A'; }

int digitGlyph(int number, int place) {
    for (; place > 0; --place) number /= 10;
    return Glyph::Digit0 + std::max(number, 0) % 10;
}

}  // namespace vk7
