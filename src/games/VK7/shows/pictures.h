// Puts pictures and lettering on the screen. The place functions only fill the object; `present` shows it.
#pragma once

#include "games/VK7/core/objects.h"
#include "games/VK7/defs/layout.h"

namespace vk7 {

// Lettering shades from one colour at its top to another at its foot.
struct Ink {
    Rgb top, foot;
};
inline constexpr Ink kGoldInk{{255, 255, 150}, {255, 150, 0}};
inline constexpr Ink kIceInk{{220, 255, 255}, {40, 150, 255}};
inline constexpr Ink kSilverInk{kWhite, {170, 180, 210}};
inline constexpr Ink kFireInk{{255, 200, 90}, {255, 50, 20}};

// The top left corner of a picture that is centred across the screen.
Pixel centred(Bitmap picture, int y);

void placePicture(ARENAOBJ& object, int slot, int priority, Bitmap picture, Pixel at);  // a full-colour one
void placeGlyph(ARENAOBJ& object, int slot, int priority, const BLITDESC& glyph, Pixel at, Rgb colour);

// Letters differ in width and some have tails, so one is placed by the middle of its square.
void placeLetter(ARENAOBJ& object, int slot, int glyph, Pixel middle, Ink ink, float scale = 1);
void setInk(ARENAOBJ& object, Ink ink);

void present(PARTOBJ& object, UINT32 views);
void setShown(const PARTOBJ& object, UINT32 views, bool shown);

void showSky(UINT32 views);

// Has the seat's channel, if there is one, clear to black before each frame.
void clearPicture(int seat);

inline constexpr int kScoreDigits = 5;

// Indices of charBlits. Place 0 is the units.
int glyphOf(char capital);
int digitGlyph(int number, int place);

}  // namespace vk7
