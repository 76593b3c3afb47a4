#include "content/vk7/pictures/lesson.h"

namespace pictures {
namespace {

// Each arrow has the colour of its button.
constexpr Color kTriggerRed = 0xFF4028;
constexpr Color kButtonYellow = 0xFFD820;

Paint glossy(Color color) { return Paint::down({mix(color, kWhite, 0.6), color, color * 0.7}); }

void drawHandle(Picture& picture) {
    const Shape body = Shape::path(
        "M 17 7 L 58 7 Q 74 8 76 18 Q 76 24 67 28 Q 64 34 68 48 L 78 84 L 84 88 L 83 95 L 46 98 L 44 91 L 49 87 "
        "Q 50 80 45 76 Q 48 69 42 64 Q 45 57 39 52 Q 42 44 37 38 L 37 19 L 16 17 Q 11 12 17 7 Z");
    inked(picture, body, Paint::linear({36, 60}, {72, 48}, {0xF0F4FF, 0xB0B8E0, 0x6068A8}), 2);
    picture.fill(Shape::path("M 47 32 L 58 31 L 71 83 L 57 85 Z"), 0x302C60);
    for (double y = 37; y < 82; y += 6) {
        const double left = 49 + (y - 32) * 0.19;
        picture.stroke(Shape::line({{left, y}, {left + 8, y - 1}}), 0x7870B8, 1.5);
    }
    picture.stroke(Shape::line({{19, 10}, {60, 10}}), kWhite, 1.5);
    picture.stroke(Shape::line({{46, 20}, {66, 20}}), 0x10B0A8, 2.5);
    picture.stroke(Shape::line({{48, 93}, {80, 90}}), kGold, 2.5);
}

void caption(Picture& picture, std::string_view word, Box place, Color color) {
    letter(picture, word, place, {.font = Font::Techno, .fill = color, .outline = kInk, .outlineWidth = 1.5});
}

}  // namespace

Picture grip() {
    Picture picture = blank(Bitmap::Grip);
    const Shape cable = Shape::path("M 65 96 Q 67 106 86 103");
    picture.stroke(cable, kInk, 6).stroke(cable, 0x7870B8, 3);
    inked(picture, Shape::path("M 29 17 L 40 17 L 40 34 Q 32 39 23 36 Q 32 29 29 17 Z"), glossy(kTriggerRed), 1.5);
    inked(picture, Shape::rectangle({39, 1.5, 16, 10}, 4), glossy(kButtonYellow), 1.5);
    drawHandle(picture);
    caption(picture, "FIRE", {4, 39, 32, 12}, 0xFF8060);
    caption(picture, "WALK", {57, 0, 33, 11}, kButtonYellow);
    return picture;
}

Picture triggerArrow() {
    Picture picture = blank(Bitmap::TriggerArrow);
    inked(picture, Shape::path("M 2 7.5 L 15 7.5 L 15 2 L 27 11.5 L 15 21 L 15 15.5 L 2 15.5 Z"), glossy(kTriggerRed),
          1.6);
    return picture;
}

Picture walkArrow() {
    Picture picture = blank(Bitmap::WalkArrow);
    inked(picture, Shape::path("M 2 20 L 3 5 L 8 10 L 16 2 L 20 6 L 12 14 L 17 19 Z"), glossy(kButtonYellow), 1.6);
    return picture;
}

}  // namespace pictures
