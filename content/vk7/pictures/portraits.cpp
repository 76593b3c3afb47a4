#include "content/vk7/pictures/portraits.h"

#include <string>

namespace pictures {
namespace {

// A seat may play any character, so these are the people in the pod, in their headsets.
struct Sitter {
    Color livery, skin, hair;
    const char* hairBehind;
    const char* fringe;
};

constexpr Sitter kSitters[] = {
    {0xF07818, 0xF0B888, 0x5A2C14,
     "M 13 22 L 8 12 L 14 13 L 13 5 L 20 9 L 25 3 L 28 9 L 36 6 L 35 13 L 40 14 L 35 22 Z",
     "M 14 18 L 16 10 L 32 10 L 34 18 L 28 14 L 24 17 L 20 14 Z"},
    {0x18B8C0, 0x9A6038, 0x281830, "M 12 28 Q 4 20 9 11 Q 14 3 24 4 Q 34 3 39 11 Q 44 20 36 28 Z",
     "M 14 18 Q 14 9 24 9 Q 34 9 34 18 Q 24 11 14 18 Z"},
    {0xD838A0, 0xFFD0B0, 0xFFD050, "M 8 40 Q 12 30 11 18 Q 12 5 24 5 Q 36 5 37 18 Q 36 30 40 40 Z",
     "M 13 20 Q 13 7 25 7 Q 35 8 35 20 Q 30 16 28 11 Q 22 17 13 20 Z"},
    {0x8060F0, 0xD09860, 0xE03020, "M 19 14 L 17 6 L 21 8 L 24 3 L 27 8 L 31 6 L 29 14 Z", "M 20 9 L 28 9 L 24 18 Z"},
};

Picture plaque(Bitmap bitmap, Color livery) {
    Picture picture = blank(bitmap);
    return picture.fill(tabletShape(picture.box().inset(2), 6),
                        Paint::radial({24, 24}, 56, {mix(livery, kWhite, 0.5), livery * 0.7, kNight, kNight}));
}

void drawRim(Picture& picture) {
    const Shape rim = tabletShape(picture.box().inset(2), 6);
    picture.stroke(rim, kInk, 4).stroke(rim, gilt(), 2);
}

void drawShoulders(Picture& picture, Color neck, Color jacket) {
    inked(picture, Shape::path("M 7 46 Q 8 39 19 38 L 29 38 Q 40 39 41 46 Z"), Paint::down({jacket, jacket * 0.5}));
    inked(picture, Shape::path("M 20 33 L 28 33 L 28 39 L 24 43 L 20 39 Z"), neck * 0.75);
}

void drawHeadset(Picture& picture, Color lamp) {
    const Shape earpiece = Shape::rectangle({10, 19, 4, 11}, 2);
    inked(picture, earpiece + earpiece.mirrored(24), 0x8088B8);
    inked(picture, Shape::path("M 13 18 L 35 18 L 35 26 L 28 28 L 24 25.5 L 20 28 L 13 26 Z"),
          Paint::down({0x7078B0, 0x282850}));
    picture.stroke(Shape::line({{16, 22}, {32, 22}}), mix(lamp, kWhite, 0.6), 2);
}

Lettering caption(double size, const Paint& fill) {
    return {.font = Font::Techno, .size = size, .fill = fill, .outline = kInk, .outlineWidth = 1};
}

}  // namespace

Picture playerPortrait(int player) {
    const Sitter& sitter = kSitters[player];
    Picture picture = plaque(games::nth(Bitmap::Portrait1, player), sitter.livery);
    inked(picture, Shape::path(sitter.hairBehind), sitter.hair);
    drawShoulders(picture, sitter.skin, sitter.livery);
    inked(picture, Shape::path("M 14 20 Q 14 9 24 9 Q 34 9 34 20 Q 35 36 24 38 Q 13 36 14 20 Z"),
          Paint::linear({16, 0}, {36, 0}, {sitter.skin, sitter.skin, sitter.skin * 0.7}));
    picture.fill(Shape::path(sitter.fringe), sitter.hair);
    emblazon(picture, Shape::path("M 20 31.5 L 28 31.5 Q 24 37 20 31.5 Z"), {.outline = 0x702020, .outlineWidth = 0.7});
    drawHeadset(picture, sitter.livery);

    letter(picture, "PLAYER", {43, 6, 48, 12}, caption(9, kWhite));
    letter(picture, std::to_string(player + 1), {43, 19, 48, 24}, caption(21, gilt()));
    drawRim(picture);
    return picture;
}

Picture computerPortrait() {
    constexpr Color kSteel = 0xA8B0D0, kEye = 0xFF3828;
    Picture picture = plaque(Bitmap::PortraitComputer, 0x30B060);
    drawShoulders(picture, kSteel, kSteel);
    const Shape aerial = Shape::path("M 10 28 L 10 7 L 14 18 L 14 28 Z");
    inked(picture, aerial + aerial.mirrored(24), kGold);
    inked(picture, Shape::path("M 18 9 L 30 9 L 35 15 L 34 30 L 29 37 L 19 37 L 14 30 L 13 15 Z"),
          Paint::linear({14, 0}, {35, 0}, {kWhite, kSteel, kSteel * 0.55}));
    const Shape eye = Shape::path("M 16 18 L 22 21 L 22 24 L 17 23 Z");
    inked(picture, eye + eye.mirrored(24), kEye);
    for (const double x : {19.5, 22.5, 25.5, 28.5}) picture.stroke(Shape::line({{x, 29}, {x, 33}}), kInk, 1);

    letter(picture, "THE", {40, 11, 53, 12}, caption(9, kWhite));
    letter(picture, "COMPUTER", {38, 23, 55, 14}, caption(11, gilt()));
    drawRim(picture);
    return picture;
}

Picture versus() {
    Picture picture = blank(Bitmap::Versus);
    inked(picture, Shape::star({}, 1, 0.68, 12).stretched(picture.box().inset(1.5)),
          Paint::radial({24, 16}, 24, {kFire, 0xC01828}), 1.5);
    letter(picture, "VS", {7, 6, 34, 20},
           {.font = Font::Heavy,
            .fill = Paint::down({kWhite, kGold}),
            .outline = kInk,
            .outlineWidth = 1.5,
            .slant = 0.2});
    return picture;
}

}  // namespace pictures
