#include "content/vk7/pictures/sky.h"

#include "content/kit/base/random.h"

namespace pictures {
namespace {

void scatterStars(Picture& sky, Random& random) {
    constexpr int kPixelsPerStar = 190, kStarsPerGlint = 45;
    constexpr Color kTints[] = {kWhite, 0xB0D0FF, 0xFFE0B0};
    for (int star = 0; star < sky.width() * sky.height() / kPixelsPerStar; ++star) {
        const int x = random.below(sky.width()), y = random.below(sky.height());
        const Color tint = kTints[star % std::size(kTints)];
        sky.set(x, y, mix(sky.at(x, y), tint, 0.15 + 0.85 * std::pow(random.unit(), 3)));
        if (star % kStarsPerGlint == 0) glint(sky, {x + 0.5, y + 0.5}, random.between(2.5, 4.5), tint);
    }
}

// A row of puffs, each lit from above, on a bank that reaches the bottom.
void drawCloudBank(Picture& picture, double top, double puff, Color lit, Color shade, Random& random) {
    const Paint paint =
        Paint::linear({0, top - 1.2 * puff}, {0, top + 0.9 * puff}, {lit, mix(lit, shade, 0.65), shade});
    Shape bank;
    for (double x = -puff; x < picture.width() + puff; x += puff * random.between(0.9, 1.7)) {
        const double radius = puff * random.between(0.6, 1.3), lift = puff * random.between(-0.3, 0.35);
        bank += Shape::ellipse({x - 1.5 * radius, top - radius - lift + 0.3 * puff, 3 * radius, 2 * radius});
    }
    picture.fill(bank.moved({0, -1}), mix(lit, kWhite, 0.25)).fill(bank, paint);
    picture.fill(Shape::rectangle(Box(0, top + 0.4 * puff, picture.width(), picture.height())), paint);
}

}  // namespace

Picture nightSky(int width, int height, std::uint64_t seed) {
    Picture sky = Picture::shaded(width, height, [seed](double u, double v) {
        const Color air = gradientAt({0x0A0828, 0x141048, 0x281C70, 0x5A3498, 0xA85898}, v);
        const double band = ramp(0.35, 0, std::abs(v - 0.55 + 0.5 * u));
        const double nebula = band * smoothRamp(0.35, 0.8, clouds(u, v, 4, 5, seed));
        return mix(air, mix(Color(0x2890C0), Color(0x9040C0), u), 0.5 * nebula);
    });
    Random random(seed);
    scatterStars(sky, random);
    return sky;
}

void drawMoon(Picture& picture, Point centre, double radius) {
    constexpr int kMapSize = 128;
    const Picture moon = Picture::shaded(kMapSize, kMapSize, [](double u, double v) {
        const double seas = smoothRamp(0.48, 0.62, clouds(u, v, 4, 4, 3));
        const double dusk = smoothRamp(0.35, 0.85, std::hypot(u - 0.35, v - 0.35));
        const Color ground = mix(mix(Color(0xFFF8E0), Color(0xD0CCE0), seas), Color(0x8878C8), dusk);
        return ground.withAlpha(ramp(0.5, 0.49, std::hypot(u - 0.5, v - 0.5)));
    });
    shine(picture, centre, 2.8 * radius, Color(0x8080FF, 0.8));
    picture.drawScaled(moon, Box(centre.x, centre.y, 0, 0).inset(-radius));
}

void drawCloudSea(Picture& picture, double horizon, std::uint64_t seed) {
    constexpr int kBanks = 5;
    Random random(seed);
    for (int bank = 0; bank < kBanks; ++bank) {
        const double nearness = bank / (kBanks - 1.0);
        const double top = mix(horizon, picture.height() - 6, std::pow(nearness, 1.5));
        drawCloudBank(picture, top, mix(4, 15, nearness), mix(Color(0xC890D0), Color(0x6058C0), nearness),
                      mix(Color(0x7048A8), Color(0x181248), nearness), random);
    }
}

}  // namespace pictures
