#include "content/vk7/pictures/logos.h"

namespace pictures {
namespace {

// Raised metal letters on a dark slab `depth` thick.
void cast(Picture& picture, const Shape& shape, const Paint& face, Color side, int depth) {
    inked(picture, shape.moved(Point(0, depth)), kInk, 2);
    inked(picture, shape, kInk, 2);
    for (int step = depth; step > 0; --step) picture.fill(shape.moved(Point(0, step)), side);
    picture.draw(bevelled(Picture(picture.width(), picture.height()).fill(shape, face), 1, 0.7));
}

// A left wing: its shoulder is at the right of the box.
void drawWing(Picture& picture, Box box, double mirrorAxis) {
    const Shape web =
        Shape::path("M 100 44 Q 76 36 64 4 Q 24 8 0 50 Q 16 42 24 74 Q 38 58 52 88 Q 64 66 80 92 Q 88 74 100 78 Z");
    const Shape bones = Shape::path(
        "M 100 46 Q 76 38 64 6 Q 26 10 2 48 M 64 6 Q 36 30 24 72 M 64 6 Q 52 44 52 86 M 64 6 Q 68 52 80 90 M 64 6 L 69 "
        "0");
    const auto placed = [&](const Shape& shape) {
        const Shape left = shape.scaled(box.width / 100, box.height / 92).moved({box.x, box.y});
        return left + left.mirrored(mirrorAxis);
    };
    picture.stroke(placed(bones), kInk, 4.5);
    inked(picture, placed(web), Paint::down({0xFF6A28, 0xD02838, 0x601458}), 2);
    picture.stroke(placed(bones), Paint::down({kGold, kFire, 0x902030}), 1.4);
}

// Taller towards its ends, and arched beneath.
Shape flared(const Shape& word, Box box, double arch) {
    return word.stretched(box).warped([&](Point p) {
        const double aside = (p.x - box.centre().x) / (box.width / 2), down = (p.y - box.y) / box.height;
        return Point{p.x, p.y - arch * down * (1 - aside * aside)};
    });
}

void drawGoldenEgg(Picture& picture, Box box) {
    const Point light{box.x + 0.35 * box.width, box.y + 0.3 * box.height};
    inked(picture, eggShape(box),
          Paint::radial(light, 0.8 * box.height, {kWhite, 0xFFE070, 0xFFB828, 0xC06810, 0x803808}), 2);
}

void drawNest(Picture& picture, Point centre) {
    inked(picture, Shape::path("M -30 -4 Q 0 6 30 -4 Q 26 16 0 16 Q -26 16 -30 -4 Z").moved(centre), 0x6A3810, 2);
    for (int twig = 0; twig < 9; ++twig) {
        const double reach = 33 - twig * 1.4;
        const Shape curve = Shape::path("M -1 -3 Q 0 6 1 -3").scaled(reach, 1).turned(twig % 2 ? 7 : -7);
        const Shape placed = curve.moved(centre + Point{0, twig * 1.3});
        picture.stroke(placed, kInk, 3).stroke(placed, twig % 3 ? kBrass : kGold, 1.4);
    }
}

}  // namespace

Picture titleLogo() {
    constexpr double kMiddle = 118;
    Picture picture = blank(Bitmap::Title);
    drawWing(picture, {3, 3, 104, 62}, kMiddle);
    cast(picture, flared(textShape("WYVORN", Font::Heavy, 1, 0.02), {26, 19, 184, 41}, 9), gilt(), 0x8A3C0C, 3);
    cast(picture, textShape("RUMBLE", Font::Heavy, 1, 0.06).stretched({52, 61, 104, 19}), silver(), 0x184C90, 3);
    drawGoldenEgg(picture, {159, 51, 27, 33});
    letter(picture, "2", {162, 59, 21, 21},
           {.font = Font::Heavy, .fill = 0xC01828, .outline = kInk, .outlineWidth = 1});
    glint(picture, {29, 21}, 7);
    return picture;
}

Picture subtitleEmblem() {
    Picture picture = blank(Bitmap::Subtitle);
    inked(picture, Shape::star({69, 34}, 32, 24, 16), Paint::radial({69, 34}, 32, {kWhite, kRune, 0x1868A0}), 2);
    drawGoldenEgg(picture, {55, 11, 28, 36});
    drawNest(picture, {69, 42});

    const Shape tail = Shape::path("M 2 64 L 20 64 L 20 81 L 2 81 L 7 72.5 Z");
    inked(picture, tail + tail.mirrored(69), 0x801424, 1.5);
    const Shape ribbon = Shape::rectangle({11, 58, 116, 19});
    inked(picture, ribbon, Paint::down({0xE03830, 0x981428}), 2);
    picture.stroke(ribbon, kGold, 1);
    letter(picture, "THE NEST RAID", {13, 60, 112, 15},
           {.size = 11, .outline = 0x480818, .outlineWidth = 1, .tracking = 0.04});
    return picture;
}

Picture makerLogo() {
    Picture picture = blank(Bitmap::MakerLogo);
    const Shape ring = Shape::circle({36, 12}, 8.5);
    picture.stroke(ring, kInk, 7).stroke(ring, gilt(), 4);
    inked(picture, temple::quillOutline().fitted({34, 9, 16, 15}), silver());
    letter(picture, "QUILLOTANE", {0, 25, 74, 14},
           {.size = 9, .fill = gilt(), .outline = kInk, .outlineWidth = 1, .tracking = 0.04});
    return picture;
}

Picture copyrightLine() {
    constexpr std::string_view kText = "COPYRIGHT QUILLOTANE.  ALL RIGHTS RESERVED.";
    constexpr int kSize = 9;
    Picture picture = blank(Bitmap::Copyright);
    const Point start((picture.width() - pixelTextWidth(kText, Font::Sans, kSize)) / 2, 8);
    for (const double y : {-1, 0, 1}) {
        for (const double x : {-1, 0, 1}) drawPixelText(picture, kText, start + Point{x, y}, Font::Sans, kSize, kInk);
    }
    drawPixelText(picture, kText, start, Font::Sans, kSize, kPaleGold);
    return picture;
}

}  // namespace pictures
