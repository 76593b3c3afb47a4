// The numbers of the bitmaps that the game asks for by number, in bitmaps.dbs and in the code alike.
#pragma once

namespace korva {

inline constexpr int kBitmapNumbers = 256;

// The letters and digits that bitmap text and the score displays are made of. All are one-bit pictures.
struct Glyph {
    enum : int {
        CapitalA = 0,  // to Z; the hi-score table's symbols go on from Z to End
        Hyphen = 26,   // the separator of the settings menu's words, and a symbol of the initials
        Blank,         // an initial not yet entered: a line along the foot
        Delete,
        End,
        Colon,
        Digit0 = 32,  // to 9
        SmallA = 82,  // to z
    };
};

inline constexpr int kLetters = 26;
inline constexpr int kDigits = 10;

enum Bitmap : int {
    Logo = 42,              // the title: "KORVA" on its crest
    Backdrop = 43,          // dark stone behind the hi-score table and the settings
    Panel = 49,             // a plain white bar, coloured by its start colour: the loading bar
    Sight = 50,             // the gun's sight
    SparkFirst = 51,        // to 56
    Fade = 61,              // a solid square, stretched over the screen
    Slash = 62,             // a claw's three torn strokes across the screen, wiped in by a colour range
    FlashFirst = 63,        // to 66
    DamageBar = 74,         // the rider's damage, coloured by its start colour
    DamageFrame = 75,       // behind the bar
    FireballFirst = 108,    // to 112
    DragonFireFirst = 113,  // to 117
    ShieldFirst = 118,      // to 121
    PowerFirst = 122,       // to 129
    // The pick-ups that a cart rides through, seen in the scene; the figure file names each one's first frame.
    PowerGunFirst = 130,     // to 137
    PowerTimeFirst = 138,    // to 144
    FlicTarget = 145,        // what a film clip is played into
    PowerShieldFirst = 146,  // to 149
    KorvaFirst = 150,        // to 157: the crest that fades in ahead of a cart, nearer and nearer
};

inline constexpr int kSparkFrames = 6;
inline constexpr int kFlashFrames = 4;
inline constexpr int kFireballFrames = 5;
inline constexpr int kDragonFireFrames = 5;
inline constexpr int kShieldFrames = 4;
inline constexpr int kPowerFrames = 8;
inline constexpr int kPowerGunFrames = 8;
inline constexpr int kPowerTimeFrames = 7;
inline constexpr int kPowerShieldFrames = 4;
inline constexpr int kKorvaFrames = 8;

// The cell that a digit or symbol is drawn in, and a letter's, of which the game takes only the inked columns, so
// that letters space by their own widths: most 24, M and W 32.
inline constexpr int kGlyphWidth = 24;
inline constexpr int kLetterCellWidth = 32;
inline constexpr int kGlyphHeight = 32;

// Film clips are played into the flic target at this size.
inline constexpr int kFlicWidth = 240;
inline constexpr int kFlicHeight = 150;

constexpr int glyphOf(char c) {
    if (c >= 'A' && c <= 'Z') return Glyph::CapitalA + (c - 'A');
    if (c >= 'a' && c <= 'z') return Glyph::SmallA + (c - 'a');
    if (c >= '0' && c <= '9') return Glyph::Digit0 + (c - '0');
    if (c == ':') return Glyph::Colon;
    if (c == '-') return Glyph::Hyphen;
    return -1;
}

}  // namespace korva
