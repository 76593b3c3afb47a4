#include "content/vk7/arena/stonework.h"

#include "content/kit/base/random.h"
#include "content/kit/picture/filters.h"
#include "content/vk7/arena/emblems.h"
#include "content/vk7/arena/plan.h"

namespace temple {
namespace {

constexpr int kTile = 128;
constexpr Color kJoint = 0x4A4480;

Paint goldLeaf() { return Paint::down({kPaleGold, kGold, kBrass}); }

Picture weathered(const Picture& picture, std::uint64_t seed) {
    return Picture::shaded(picture.width(), picture.height(), [&](double u, double v) {
        const double stains = mix(0.8, 1.14, clouds(u, v, 4, 5, seed));
        const double grain = mix(0.93, 1.07, clouds(u, v, 32, 2, seed + 1));
        return picture.sample(u, v) * (stains * grain);
    });
}

// A dressed stone, lit from its top left.
void layStone(Picture& picture, const Shape& outline, Color color) {
    const Box bounds = outline.bounds();
    picture.fillTiling(outline.stretched(bounds.inset(1)), color * 0.72);
    picture.fillTiling(outline.stretched(bounds.inset(1.7)).moved({-0.7, -0.7}), color * 1.14);
    picture.fillTiling(outline.stretched(bounds.inset(2.6)), color);
}

Color quarried(Random& random) {
    const Color hue = mix(Color(0xC4C8F0), 0xD8C8F0, random.unit());
    return hue * random.between(0.82, 1.04);
}

void drawRunes(Picture& picture, const Shape& runes, double lineWidth) {
    Picture light(picture.width(), picture.height());
    light.stroke(runes, kRune, lineWidth * 1.6);
    picture.draw(blurred(light, 2), {}, 0.8, Blend::Add).stroke(runes, mix(kRune, kWhite, 0.35), lineWidth);
}

void drawCompassPoint(Picture& picture, Side side, Point middle) {
    const Livery& livery = kLiveries[side];
    const auto placed = [&](const Shape& shape) { return shape.turned(-headingOf(side)).moved(middle); };
    const Shape half = Shape::polygon({{0, 0}, {-28, -32}, {0, -100}});
    picture.fill(placed(half), livery.main).fill(placed(half.mirrored(0)), mix(livery.main, livery.deep, 0.6));
    picture.stroke(placed(Shape::line({{-28, -32}, {0, -100}, {28, -32}})), kGold, 2);
    picture.fill(placed(emblemOf(side, {-11, -64, 22, 22})), livery.bright);
}

}  // namespace

Picture pavingPicture() {
    constexpr double kSlab = kTile / 2, kCut = 11;
    const Shape octagon = Shape::polygon({{kCut, 0},
                                          {kSlab - kCut, 0},
                                          {kSlab, kCut},
                                          {kSlab, kSlab - kCut},
                                          {kSlab - kCut, kSlab},
                                          {kCut, kSlab},
                                          {0, kSlab - kCut},
                                          {0, kCut}});
    Random random(3);
    Picture picture(kTile, kTile, kJoint);
    for (const Point corner : {Point(0, 0), Point(kSlab, 0), Point(0, kSlab), Point(kSlab, kSlab)}) {
        const Color color = quarried(random) * (corner.x == corner.y ? 1 : 0.88);
        layStone(picture, octagon.moved(corner), color);
        picture.stroke(octagon.stretched({corner.x + 13, corner.y + 13, kSlab - 26, kSlab - 26}), color * 0.86, 1.5);
        layStone(picture, Shape::star(corner, kCut - 1, (kCut - 1) * sine(45), 4),
                 corner == Point() ? kGold : kDarkStone * 1.3);
    }
    return weathered(picture, 11);
}

Picture ashlarPicture() {
    constexpr double kCourse = kTile / 4;
    constexpr double kJoints[][4] = {{0, 52, 92, 128}, {24, 66, 112, 152}, {6, 44, 84, 134}, {28, 70, 106, 156}};
    Random random(8);
    Picture picture(kTile, kTile, kJoint * 1.2);
    double top = 0;
    for (const auto& joints : kJoints) {
        for (std::size_t i = 1; i < std::size(joints); ++i) {
            layStone(picture, Shape::rectangle({joints[i - 1], top, joints[i] - joints[i - 1], kCourse}, 3),
                     quarried(random));
        }
        top += kCourse;
    }
    return weathered(picture, 21);
}

Picture rockPicture() {
    return Picture::shaded(kTile, kTile, [](double u, double v) {
        const Cell crag = cellAt(u + 0.08 * clouds(u, v, 6, 2, 4), v, 5, 2);
        const double relief = mix(0.5, 1.0, smoothRamp(0, 0.22, crag.toEdge));
        return mix(Color(0xA898D0), 0xE0D0F0, crag.shade) * (relief * mix(0.7, 1.2, clouds(u, v, 8, 4, 5)));
    });
}

Picture friezePicture() {
    constexpr int kHeight = 32, kRunes = 6;
    constexpr double kPitch = double{kTile} / kRunes;
    Picture picture(kTile, kHeight, 0x1C2058);
    Shape runes;
    for (int i = 0; i < kRunes; ++i) runes += rune(i, {kPitch * i + 6, 9, kPitch - 12, 14});
    drawRunes(picture, runes, 1.8);
    for (const double top : {0, kHeight - 5}) picture.fill(Shape::rectangle({0, top, kTile, 5}), goldLeaf());
    return picture;
}

Picture veilPicture() {
    constexpr int kSize = 32;
    return Picture::shaded(kSize, kSize, [](double u, double v) {
        const double offThread = std::abs(std::abs(u - 0.5) + std::abs(v - 0.5) - 0.5);
        return offThread < 0.16 ? mix(kRune, 0x1890C0, offThread / 0.16) : kClear;
    });
}

Picture staticPicture() {
    Random random(230);
    return Picture::shaded(vk7::kNoiseTextureSide, vk7::kNoiseTextureSide,
                           [&](double, double) { return kWhite * random.unit(); });
}

Picture medallionPicture() {
    constexpr int kSize = 256, kRunes = 32;
    constexpr Point kMiddle{kSize / 2, kSize / 2};
    Picture picture(kSize, kSize, 0x24246A);
    picture.fill(Shape::circle(kMiddle, 104), Paint::radial(kMiddle, 104, {0x9088D0, 0x6860B0, 0x484090}));
    picture.fill(Shape::star(kMiddle, 98, 62, 16), 0xA8A4E0).stroke(Shape::star(kMiddle, 98, 62, 16), kJoint, 1);
    picture.fill(Shape::star(kMiddle, 88, 34, 4).turned(45, kMiddle), 0x343078);
    picture.stroke(Shape::star(kMiddle, 88, 34, 4).turned(45, kMiddle), kBrass, 1.5);
    for (const Side side : kEverySide) drawCompassPoint(picture, side, kMiddle);
    picture.fill(Shape::circle(kMiddle, 39), 0x24246A);
    for (const double radius : {39, 105, 125}) picture.stroke(Shape::circle(kMiddle, radius), kGold, 3.5);
    picture = weathered(picture, 31);

    Shape runes;
    for (int i = 0; i < kRunes; ++i)
        runes += rune(i * 3, {-4, -120, 8, 10}).turned(kFullTurn * i / kRunes).moved(kMiddle);
    drawRunes(picture, runes, 1.4);
    return picture;
}

Picture doorPicture() {
    constexpr Point kMiddle{kTile / 2, kTile / 2};
    constexpr int kPlanks = 8, kStuds = 9;
    Picture picture(kTile, kTile, kNight);
    for (int i = 0; i < kPlanks; ++i) {
        layStone(picture, Shape::rectangle({16.0 * i, -4, 16, kTile + 4}), Color(0x2C7890) * (i % 2 ? 0.8 : 1));
    }
    for (const double top : {6, kTile - 16}) {
        picture.fill(Shape::rectangle({0, top, kTile, 10}), goldLeaf());
        for (int i = 0; i < kStuds; ++i) picture.fill(Shape::circle({16.0 * i, top + 5}, 2.2), 0x603810);
    }
    picture.fill(Shape::circle(kMiddle, 43), Paint::radial(kMiddle, 43, {0x403090, kNight}));
    picture.stroke(Shape::circle(kMiddle, 44), goldLeaf(), 4);
    picture = weathered(picture, 41);
    drawRunes(picture, Shape::circle(kMiddle, 39), 1.2);
    return picture.fill(wyvornEmblem({32, 36, 64, 56}), goldLeaf());
}

Picture bannerPicture(Side side) {
    const Livery& livery = kLiveries[side];
    Picture cloth(kTile / 2, kTile, Paint::down({livery.main, mix(livery.main, livery.deep, 0.4), livery.deep}));
    cloth.stroke(Shape::polygon({{5, 5}, {59, 5}, {59, 100}, {32, 121}, {5, 100}}), kGold, 4);
    cloth.stroke(Shape::line({{14, 84}, {32, 98}, {50, 84}}), livery.bright, 4);
    const Shape emblem = emblemOf(side, {10, 20, 44, 54});
    cloth.stroke(emblem, livery.deep, 4).fill(emblem, Paint::down({kWhite, livery.bright}));
    return Picture::shaded(cloth.width(), cloth.height(), [&](double u, double v) {
        const double folds = 0.92 + 0.1 * v * sine(3 * kFullTurn * u);
        return cloth.sample(u, v) * folds;
    });
}

}  // namespace temple
