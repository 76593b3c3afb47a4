#include "games/VK7/scene/bitmaps.h"

#include "games/VK7/core/edition.h"
#include "games/VK7/scene/graphics.h"
#include "pix.h"

namespace vk7 {
namespace {

constexpr int kLetters = 26;
constexpr int kDigits = 10;
constexpr int kExplosionPictures = 3;

BLITDESC GFX_load_bitmap(const BitmapFile& file) {
    const std::string path = dataPath(std::string(kBitmapDirectory).append(file.name));
    const INT32 handle = GFX_check_load(PIX_LoadBitmap(path.c_str(), games::numberOf(file.format)), "bitmap", path);
    return {.srcdx = INT16(file.width), .srcdy = INT16(file.height), .bitmap = UINT16(handle)};
}

bool belongsToEdition(Bitmap bitmap) { return edition.spectator ? !isMenuBitmap(bitmap) : !isSpectatorBitmap(bitmap); }

void copyRun(Bitmap first, int count, BLITDESC* table) {
    for (int i = 0; i < count; ++i) table[i] = blits[games::nth(first, i)];
}

void fillGlyphs() {
    copyRun(Bitmap::LetterA, kLetters, &charBlits[Glyph::A]);
    charBlits[Glyph::Dash] = blits[Bitmap::Dash];
    charBlits[Glyph::Stop] = blits[Bitmap::Stop];
    charBlits[Glyph::Delete] = blits[Bitmap::Delete];
    charBlits[Glyph::End] = blits[Bitmap::End];
    charBlits[Glyph::Colon] = blits[Bitmap::Colon];
    charBlits[Glyph::Percent] = blits[Bitmap::Percent];
    copyRun(Bitmap::Digit0, kDigits, &charBlits[Glyph::Digit0]);
}

}  // namespace

void GFX_load_bitmaps() {
    for (int number = 0; number < kBitmapCount; ++number) {
        const auto bitmap = Bitmap(number);
        if (belongsToEdition(bitmap)) blits[bitmap] = GFX_load_bitmap(kBitmapFiles[bitmap]);
    }

    fillGlyphs();
    copyRun(Bitmap::TimerDigit0, kDigits, timerDigitBlits.data());
    copyRun(Bitmap::NameSting, kPlayableCharacters, characterNameBlits.begin());

    scoreBoardBlits[0] = {.bitmap = blits[Bitmap::Eggs1].bitmap};
    copyRun(Bitmap::Eggs1, kTopScoreLevel, &scoreBoardBlits[1]);

    copyRun(Bitmap::Explosion1, kExplosionPictures, flourBlits.data());
    flourBlits.back() = flourBlits[kExplosionPictures - 1];
}

}  // namespace vk7
