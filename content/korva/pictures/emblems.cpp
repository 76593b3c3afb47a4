#include "content/korva/pictures/emblems.h"

namespace pictures {
namespace {

// The crest behind the name: a spiked iron ring with a raven's wings spread across it.
Shape wing(bool right) {
    Shape shape = Shape::path(
        "M 0 0 C 20 -18 52 -26 92 -22 L 80 -12 L 98 -8 L 82 0 L 96 6 L 76 10 L 86 18 "
        "C 56 14 24 10 0 8 Z");
    return right ? shape : shape.mirrored(0);
}

void crest(Picture& picture, Point centre) {
    const Shape ring = Shape::circle(centre, 34);
    Shape spikes;
    for (int i = 0; i < 12; ++i) {
        spikes += Shape::polygon({{-4, -33}, {0, -43}, {4, -33}}).turned(i * 30).moved(centre);
    }
    emblazon(picture, wing(false).moved(centre + Point{-18, -2}) + wing(true).moved(centre + Point{18, -2}),
             {.fill = Paint::down({0x4A4458, 0x221E2C, 0x3A3446}), .outline = kSoot, .outlineWidth = 1.5});
    emblazon(picture, spikes + ring, {.fill = ironPaint(), .outline = kSoot, .outlineWidth = 1.5});
    picture.fill(Shape::circle(centre, 26), Paint::radial(centre, 26, {0x7A1018, 0x40080E, 0x1C0408}));
    shine(picture, centre, 30, kEmber.withAlpha(0.5));
}

}  // namespace

Picture titleLogo() {
    Picture picture(240, 90);
    const Point centre{120, 44};
    crest(picture, centre);
    const Shape name = textShape("KORVA", Font::SerifBold, 1, 0.08).stretched({22, 22, 196, 46});
    picture.draw(glowing(Picture(240, 90).fill(name, kEmber), kEmber.withAlpha(0.8), 5));
    emblazon(
        picture, name,
        {.fill = gilt(), .outline = kSoot, .outlineWidth = 2, .shadow = Color(0x000000, 0.9), .shadowOffset = {2, 3}});
    letter(picture, "THE DARK RIDE", {70, 74, 100, 10}, {.font = Font::SansBold, .fill = kBone, .tracking = 0.3});
    return picture;
}

Picture stoneBackdrop() {
    constexpr int kWidth = 256, kHeight = 160;
    Picture picture = Picture::shaded(kWidth, kHeight, [](double u, double v) {
        const Cell block = cellAt(u * 1.6, v, 5, 43);
        const double grain = clouds(u * 1.6, v, 12, 4, 7);
        const double mortar = ramp(0.0, 0.06, block.toEdge);
        const double vignette = 1 - 0.7 * std::pow(std::hypot(u - 0.5, v - 0.5) * 1.5, 2);
        const double level = (0.16 + 0.08 * block.shade + 0.08 * grain) * (0.35 + 0.65 * mortar) * vignette;
        return mix(Color(0x0E0C12), Color(0x6A6070), std::clamp(level * 2.4, 0.0, 1.0));
    });
    picture.stroke(Shape::rectangle({2.5, 2.5, kWidth - 5.0, kHeight - 5.0}), kOldGold.withAlpha(0.8), 1);
    picture.stroke(Shape::rectangle({5.5, 5.5, kWidth - 11.0, kHeight - 11.0}), kBlood.withAlpha(0.8), 1);
    return picture;
}

Picture solid(int width, int height, Color color) {
    Picture picture(width, height);
    return picture.fill(Shape::rectangle(picture.box()), color);
}

// A barbed ring and four blades that stop short of the aim, which stays clear.
Picture sight() {
    Picture picture(32, 32);
    const Point centre{16, 16};
    picture.stroke(Shape::circle(centre, 10.5), kWhite, 2);
    for (int i = 0; i < 4; ++i) {
        const Shape blade = Shape::polygon({{-2, -15.5}, {2, -15.5}, {0.5, -6}, {-0.5, -6}});
        picture.fill(blade.turned(i * 90).moved(centre), kWhite);
        picture.fill(Shape::polygon({{-1.5, -12}, {0, -9.5}, {1.5, -12}}).turned(45 + i * 90).moved(centre), kWhite);
    }
    return picture.fill(Shape::rectangle({15, 15, 2, 2}), kWhite);
}

// Three torn strokes, as a claw leaves them; the game wipes them in.
Picture clawSlash() {
    Picture picture(96, 96);
    for (int i = 0; i < 3; ++i) {
        const double x = 18 + i * 22;
        Shape stroke;
        stroke.moveTo({x, 6});
        stroke.curveTo({x + 18, 30}, {x + 14, 64}, {x - 6, 90});
        stroke.curveTo({x + 4, 62}, {x + 6, 32}, {x, 6});
        picture.fill(stroke, kWhite);
        picture.fill(Shape::polygon({{x + 9, 40}, {x + 16, 44}, {x + 9, 48}}), kWhite);
    }
    return picture;
}

Picture damageFrame() {
    Picture picture(68, 10);
    emblazon(picture, Shape::rectangle({0.5, 0.5, 67, 9}, 2),
             {.fill = ironPaint(), .outline = kSoot, .outlineWidth = 1});
    picture.fill(Shape::rectangle({2, 2, 64, 6}), kWhite, Blend::Erase);  // the bar shows through
    return picture;
}

}  // namespace pictures
