#include "content/korva/pictures/title_model.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "content/kit/mesh/model_file.h"
#include "content/kit/mesh/relief.h"
#include "content/kit/mesh/solids.h"
#include "content/kit/picture/font.h"
#include "content/korva/pictures/style.h"

namespace pictures {
namespace {

// The game scales the title by 9 across and deep and 15 up: it is drawn at its size on the screen and shrunk here.
constexpr Vec3 kGameScale{9, 9, 15};
constexpr double kHalfWidth = 765, kHalfHeight = 225, kDepth = 54;

// Old gold, bright where the light from above and in front meets it and deep brown at its foot, as the logo's.
Color giltAt(double z) {
    const double up = std::clamp((z + kHalfHeight) / (2 * kHalfHeight), 0.0, 1.0);
    return gradientAt({0x7A4A14, 0xC88A2C, kOldGold, 0xFFE8A0, 0xFFF6D8}, up);
}

// The name, gilt on its face and dark bronze down its sides; the back copy reads from behind.
Mesh name() {
    const Shape letters = textShape("KORVA", Font::SerifBold, 1, 0.08);
    const Shape placed =
        simplified(letters, 0.004).stretched({-kHalfWidth, -kHalfHeight, 2 * kHalfWidth, 2 * kHalfHeight});
    const Mesh front = relief(placed, kDepth, Surface(kWhite).smooth(5), Surface(0x4A2E12))
                           .shaded([](Vec3 p, Vec3 n) { return n.y < -0.5 ? giltAt(p.z) : Color(kWhite); })
                           .moved({0, -kDepth - 40, 0});
    return front + front.turned({180, 0, 0});
}

// The iron wheel of the crest behind the name, with a blood-red boss, as the logo carries it.
Mesh wheel() {
    constexpr int kSpikes = 14;
    constexpr double kInner = 360, kOuter = 470;
    std::vector<Point> star;
    for (int i = 0; i < 2 * kSpikes; ++i) {
        const double a = i * std::numbers::pi / kSpikes, r = i % 2 ? kInner : kOuter;
        star.push_back({r * std::sin(a), r * std::cos(a)});
    }
    const Mesh rim = frontExtrusion(star, 30, -30, Surface(0x6A6E78), 8).shaded([](Vec3 p, Vec3) {
        return mix(Color(0x3A3C44), Color(0xC8CCD4), std::clamp((p.z + kOuter) / (2 * kOuter), 0.0, 1.0));
    });
    const Mesh boss = ellipsoid({150, 36, 150}, 12, Surface(kBlood).smooth());
    return rim + boss;
}

}  // namespace

void saveTitleModel(Output& out) {
    const Mesh title = name() + wheel();
    saveModel(out, "title/title.bin", title.scaled({1 / kGameScale.x, 1 / kGameScale.y, 1 / kGameScale.z}));
}

// Pen 1 is its stone and pen 2 its rings, as the tutorial colours them. It stands on its origin, which the game puts
// on the ground beside the track, and faces the rider along -y at the height of a rider's eye.
void saveTutorialTarget(Output& out) {
    constexpr double kRadius = 260, kThick = 40, kEyeHeight = 1230;
    const auto disc = [](double radius, double front, const Surface& surface) {
        return cylinder(radius, 0, kThick, 24, surface).turned({0, 90, 0}).moved({0, front, kEyeHeight});
    };
    Mesh target = disc(kRadius + 30, 0, Surface(0x4A4C54).smooth());  // the iron rim
    target += disc(kRadius, -10, Surface::pen(1));
    target += disc(kRadius * 0.72, -20, Surface::pen(2));
    target += disc(kRadius * 0.5, -30, Surface::pen(1));
    target += disc(kRadius * 0.24, -40, Surface::pen(2).glowing());
    target += box({-40, 20, 0}, {40, 90, kEyeHeight - kRadius}, Surface(0x3E2C1E));  // the post
    saveModel(out, "title/target.bin", target);
}

}  // namespace pictures
