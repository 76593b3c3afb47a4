// The loaded bitmaps, as the descriptors that overlays are made from.
#pragma once

#include "games/VK7/core/objects.h"
#include "games/VK7/defs/bitmaps.h"

namespace vk7 {

// Each whole picture; for the rest, the tables below.
inline games::EnumArray<Bitmap, BLITDESC, kBitmapCount> blits{};

// The indices of charBlits; those below Delete are the hi-scores' letter codes.
struct Glyph {
    enum : int { A = 0, Dash = 26, Stop, Delete, End, Colon, Percent, Digit0 };
};

inline std::array<BLITDESC, Glyph::Digit0 + 10> charBlits{};
inline std::array<BLITDESC, 10> timerDigitBlits{};
inline games::EnumArray<Character, BLITDESC, kPlayableCharacters> characterNameBlits{};
inline std::array<BLITDESC, 4> flourBlits{};  // the power gun's explosion

inline constexpr int kTopScoreLevel = 16;
inline std::array<BLITDESC, kTopScoreLevel + 1> scoreBoardBlits{};  // the first is empty

// The four-colour palettes, each plus a character's number.
inline constexpr int kEggPalettes = 0;
inline constexpr int kGaugePalettes = 4;

void GFX_load_bitmaps();  // those of this edition; a failure is fatal

}  // namespace vk7
