#include "content/vk7/pictures/sprites.h"

#include "content/kit/base/random.h"

namespace pictures {
namespace {

constexpr Point kSightCentre{15.5, 14.5};
constexpr int kEggHeight = 27;

Shape fourWays(const Shape& shape) {
    Shape all;
    for (const double turn : {0, 90, 180, 270}) all += shape.turned(turn).moved(kSightCentre);
    return all;
}

// It is shown at half its height, so nothing in it is less than two rows high.
Picture gauge(Bitmap bitmap, bool isCharged) {
    constexpr int kCells = 10, kPitch = 8;
    const auto [dark, white, charge] = kGaugeInks;
    Picture picture = blank(bitmap);
    picture.fill(Shape::rectangle(picture.box()), white).fill(Shape::rectangle({1, 2, 80, 18}), dark);
    for (int cell = 0; cell < kCells; ++cell) {
        const double left = 2 + cell * kPitch;
        picture.fill(Shape::rectangle(isCharged ? Box(left, 4, 6, 14) : Box(left, 16, 6, 2)), charge);
    }
    return picture;
}

// Without smooth edges, whose blends would be taken for the third colour.
void fillHard(Picture& picture, const Shape& shape, Color ink, Blend blend = Blend::Over) {
    const Picture cover = Picture(picture.width(), picture.height()).fill(shape, kWhite);
    picture.draw(recolored(cover, [ink](Color c) { return c.alpha < 0.5 ? kClear : ink; }), {}, 1, blend);
}

Picture scoreEgg() {
    const auto [body, highlight, shade] = kEggInks;
    Picture egg = blank(Bitmap::Eggs1);
    fillHard(egg, eggShape({6, 0, 22, 27}), shade);
    fillHard(egg, eggShape({6, 0, 19, 24}), body, Blend::Inside);
    fillHard(egg, Shape::ellipse({10, 4, 6, 10}).turned(22, {13, 9}), highlight, Blend::Inside);
    return egg;
}

// A ball of billows, as a number that is 1 in its heart and falls below 0 outside it.
double billow(double u, double v, double radius, std::uint64_t seed) {
    const double distance = std::hypot(u - 0.5, v - 0.5) / radius;
    return 1 - distance * distance - 0.55 * cellAt(u, v, 6, seed).toCentre - 0.2 * clouds(u, v, 8, 2, seed);
}

Picture fireball(int size, double radius, double heat, double hollow, std::uint64_t seed) {
    const std::vector<Color> flame{0x701828, 0xD83010, kFire, 0xFFC830, 0xFFF4A0, kWhite};
    return Picture::shaded(size, size, [&](double u, double v) {
        const double depth = billow(u, v, radius, seed) - hollow * ramp(0.3, 0.08, std::hypot(u - 0.5, v - 0.5));
        return depth < 0 ? kClear : gradientAt(flame, depth * heat);
    });
}

void addSparks(Picture& picture, double from, double to, std::uint64_t seed) {
    constexpr int kSparks = 11;
    Random random(seed);
    const Point centre = picture.box().centre();
    for (int i = 0; i < kSparks; ++i) {
        const double turn = (i + random.between(0, 0.6)) * kFullTurn / kSparks, reach = random.between(0.8, 1);
        const Shape spark =
            Shape::polygon({{from * reach, -1.6}, {to * reach, 0}, {from * reach, 1.6}, {from * reach - 3, 0}});
        picture.fill(spark.turned(turn).moved(centre), i % 2 ? kPaleGold : kGold);
    }
}

}  // namespace

// It is seen enlarged, so its lines are thin, or it would hide what it is aimed at.
Picture roundSight() {
    Picture picture = blank(Bitmap::Sight);
    picture.stroke(fourWays(Shape::arc({}, 11, 20, 70)), kWhite, 1.2);
    picture.fill(fourWays(Shape::path("M -2 -14.5 L 2 -14.5 L 0.5 -11.5 L 0.5 -5.5 L -0.5 -5.5 L -0.5 -11.5 Z")),
                 kWhite);
    return picture.fill(Shape::circle(kSightCentre, 0.6), kWhite);
}

Picture diamondSight() {
    Picture picture = blank(Bitmap::SecondSight);
    picture.stroke(fourWays(Shape::line({{-5, -8}, {0, -13}, {5, -8}})), kWhite, 2);
    return picture.stroke(Shape::circle(kSightCentre, 3), kWhite, 1.2);
}

Picture gaugeBar() { return gauge(Bitmap::GaugeBar, true); }
Picture gaugeFrame() { return gauge(Bitmap::GaugeFrame, false); }

// The tallest stacks have some rows to spare, and wear a crown in them.
Picture eggStack(int eggs) {
    Picture stack = blank(games::nth(Bitmap::Eggs1, eggs - 1));
    const Picture egg = scoreEgg();
    for (int i = 1; i <= eggs; ++i) stack.draw(egg, Point(0, stack.height() - i * kEggHeight));
    if (stack.height() > eggs * kEggHeight) {
        fillHard(stack, Shape::path("M 9 13 L 5 1 L 12 7 L 17 0 L 22 7 L 29 1 L 25 13 Z"), kEggInks[1]);
    }
    return stack;
}

// A flash, a fireball, and a ring of embers.
Picture explosion(int stage) {
    struct Stage {
        double radius, heat, hollow, sparksFrom, sparksTo;
    };
    constexpr Stage kStages[] = {{0.32, 2.0, 0, 11, 30}, {0.52, 1.35, 0, 24, 32}, {0.53, 1.9, 0.9, 28, 32}};
    const Stage& now = kStages[stage];
    Picture picture = blank(games::nth(Bitmap::Explosion1, stage));
    picture.draw(fireball(picture.width(), now.radius, now.heat, now.hollow, stage));
    addSparks(picture, now.sparksFrom, now.sparksTo, stage);
    return picture;
}

Picture smoke() {
    const vk7::BitmapFile& file = vk7::kBitmapFiles[Bitmap::Smoke];
    return Picture::shaded(file.width, file.height, [](double u, double v) {
        const double depth = billow(u, v, 0.5, 9), lit = depth - billow(u - 0.03, v - 0.03, 0.5, 9);
        return depth < 0 ? kClear : gradientAt({0x38305C, 0x8078A8, 0xE0DCF0}, 0.2 + 0.6 * depth + 2 * lit);
    });
}

}  // namespace pictures
