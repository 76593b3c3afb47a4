#include "content/vk7/cast/wyvorn.h"

#include "content/vk7/cast/carving.h"

namespace cast {
namespace {

constexpr Color kScales = 0xD82848, kDarkScales = 0x8C1840, kBelly = 0xFFC860, kBellySeam = 0xE89838;
constexpr Color kWebAtBone = 0xB82830, kWebAtEdge = 0xFFA030, kShadow = 0xA890B0;
constexpr Surface kFire = Surface(0xFFB020).glowing();

// The tip folds about a line that runs straight back from the wrist.
constexpr Vec3 kWrist{1550, 520, 0}, kHinge{0, -1750, 0};

struct Girth {
    double y, halfWidth, halfHeight, rise = 0;
};

// A length of the body from the front back, with a plated belly.
Mesh hide(const std::vector<Girth>& girths) {
    std::vector<Slice> slices;
    for (const auto& [y, halfWidth, halfHeight, rise] : girths) {
        slices.push_back({y, halfWidth, halfHeight, slices.size() % 2 ? kBelly : kBellySeam, -rise});
    }
    const auto isBelly = [](const Face& face) { return face.normal().z < -0.55; };
    const auto skin = [&](const Face& face) {
        return isBelly(face) ? face.surface : Surface(face.normal().z > 0.85 ? kDarkScales : kScales).smooth(50);
    };
    return barrel(10, slices).painted(skin);
}

Mesh spines(Vec3 first, Vec3 last, int count, double height) {
    Mesh row;
    for (int i = 0; i < count; ++i) {
        const Vec3 root = mix(first, last, i / (count - 1.0));
        row += blade(root, root + Vec3{0, -0.7, 1} * height, height * 0.36, kRight, kGold);
    }
    return row;
}

Mesh leg() {
    const Vec3 ankle{430, -420, -900};
    const Mesh talon = tube({{{0, 0, 0}, 75}, {{0, 190, -90}, 62}}, 5, kDarkScales) +
                       tube({{{0, 180, -80}, 58}, {{0, 270, -200}, 42}, {{0, 230, -370}, 0}}, 4, kIvory);
    const Mesh foot = talon.turned({35}) + talon.turned({-35}) + talon.turned({180});
    return tube({{{250, -50, 50}, 150},
                 {{370, 0, -170}, 290},
                 {{450, 90, -500}, 150},
                 {{440, -330, -640}, 95},
                 {ankle, 80}},
                6, Surface(kScales).smooth()) +
           foot.turned({.pitch = -35}).moved(ankle);
}

Mesh body() {
    return hide({{520, 330, 360},
                 {300, 460, 480},
                 {50, 440, 450},
                 {-200, 400, 400},
                 {-450, 340, 335},
                 {-700, 270, 270},
                 {-820, 150, 150}}) +
           leg().withMirror() + spines({0, 150, 410}, {0, -550, 260}, 3, 330);
}

Mesh chest() {
    return hide({{1050, 200, 220, 130},
                 {880, 350, 380, 70},
                 {650, 490, 540},
                 {400, 550, 610, -30},
                 {150, 520, 560, -20},
                 {-120, 440, 460}}) +
           spines({0, 750, 440}, {0, 100, 470}, 3, 390);
}

Mesh neck() {
    return hide({{1150, 170, 180, 380},
                 {950, 205, 225, 350},
                 {720, 215, 245, 260},
                 {480, 235, 275, 130},
                 {240, 270, 305, 40},
                 {0, 310, 330},
                 {-180, 220, 240}}) +
           spines({0, 880, 510}, {0, 150, 290}, 4, 250);
}

Mesh teeth(double z, double length) {
    Mesh row;
    for (int i = 0; i < 4; ++i) {
        const double size = i == 3 ? 1.6 : 1;
        row += cone(30 * size, 0, length * size, 4, kWhite).moved({165.0 - 20 * i, 470.0 + 130 * i, z});
    }
    return row.withMirror();
}

Mesh head() {
    const Mesh skull = barrel(8, {{1060, 60, 40, kScales, 20},
                                  {960, 150, 100, kScales, -10},
                                  {700, 165, 105, kScales, -10},
                                  {450, 230, 160, kScales, -55},
                                  {230, 320, 255, kScales, -80},
                                  {-20, 290, 260, kScales, -40},
                                  {-200, 150, 160}})
                           .painted(facing(-kUp), 0x601020);
    const Mesh jaw = barrel(6, {{940, 70, 35, kBelly}, {820, 150, 65, kBelly}, {400, 215, 90, kBelly}, {0, 240, 120}})
                         .painted(facing(kUp), kFire) +
                     teeth(40, 75).scaled({0.85, 0.93, 1});
    const Mesh eye = decal(skull, {{120, 185}, {215, 275}, {305, 215}, {255, 120}}, Surface(0xC0FF60).glowing(), 14) +
                     decal(skull, oval({220, 195}, 18, 62), kInk, 28) +
                     blade({90, 470, 200}, {370, 60, 400}, 70, kUp, kDarkScales);
    const Mesh horn =
        tube({{{160, 80, 250}, 95}, {{260, -220, 440}, 80}, {{310, -560, 500}, 52}, {{280, -860, 720}, 0}}, 5, kIvory);
    const Mesh frill = blade({250, 50, 60}, {640, -380, 170}, 120, kUp + kForward, kWebAtEdge) +
                       blade({230, 50, -60}, {540, -350, -190}, 100, kUp + kForward, kWebAtEdge);
    return skull + teeth(-60, -85) + jaw.turned({.pitch = -21}).moved({0, 40, -110}) +
           (eye + horn + frill).withMirror() + blade({0, 880, 70}, {0, 850, 300}, 70, kRight, kIvory);
}

// The skin between two bones that meet at `hub`. It billows, and glows as if the moon stood behind it.
Mesh web(Vec3 hub, Vec3 from, Vec3 to) {
    constexpr int kStrips = 4, kBands = 2;
    const auto pointAt = [&](double u, double v) {
        const double slack = sine(180 * u);
        return mix(hub, mix(from, to, u), v * (1 - 0.2 * slack)) + kUp * (110 * slack * v);
    };
    return sheet(kStrips, kBands, pointAt, Surface(kWhite).twoSided().glowing()).shaded([&](Vec3 point, Vec3) {
        const Color color =
            mix(kWebAtBone, kWebAtEdge, ramp(200, length(mix(from, to, 0.5) - hub), length(point - hub)));
        return color * mix(0.78, 1, ramp(0, 70, point.z));
    });
}

Mesh finger(Vec3 root, Vec3 tip, double radius) {
    return tube({{root, radius}, {mix(root, tip, 0.55), radius * 0.7}, {mix(root, tip, 1.08), 0}}, 4, kDarkScales);
}

Mesh wing() {
    const Vec3 elbow{700, 60, 0}, flank{-120, -1350, 0}, rib{750, -1350, 0};
    return tube({{{-120, 0, 0}, 230}, {{250, 30, 0}, 205}, {elbow, 125}, {mix(elbow, kWrist, 0.4), 125}, {kWrist, 90}},
                6, Surface(kScales).smooth()) +
           web(elbow, {-120, 0, 0}, flank) + web(elbow, flank, rib) + web(elbow, rib, kWrist + kHinge) +
           polygon({elbow, kWrist + kHinge, kWrist}, Surface(kWhite).twoSided().glowing()).shaded([](Vec3 point, Vec3) {
               return mix(kWebAtBone, kWebAtEdge, ramp(0, -1300, point.y)) * 0.78;
           }) +
           finger(elbow, rib, 50);
}

Mesh wingTip() {
    const Vec3 tips[] = {{2300, -150, 0}, {1950, -1100, 0}, {1100, -1700, 0}, kHinge};
    Mesh hand = ellipsoid({135, 135, 115}, 6, kScales) +
                tube({{{0, 60, 0}, 70}, {{30, 280, 20}, 50}, {{-60, 450, -50}, 0}}, 4, kIvory);
    for (std::size_t i = 0; i < std::size(tips); ++i) {
        hand += finger({}, tips[i], i == 0 ? 95 : 58);
        if (i > 0) hand += web({}, tips[i - 1], tips[i]);
    }
    return hand;
}

Mesh tail() {
    return hide({{150, 200, 200},
                 {0, 275, 275},
                 {-350, 235, 235},
                 {-700, 195, 195},
                 {-1050, 165, 165},
                 {-1400, 140, 140},
                 {-1500, 80, 80}}) +
           spines({0, -200, 220}, {0, -1200, 120}, 4, 250);
}

Mesh tailTip() {
    const Mesh barb = blade({0, -1250, 0}, {430, -1130, 0}, 130, kUp, kWebAtEdge);
    return hide({{100, 90, 90}, {0, 140, 140}, {-450, 105, 105}, {-900, 72, 72}, {-1350, 45, 45}}) +
           spines({0, -200, 100}, {0, -900, 50}, 3, 170) + blade({0, -1200, 0}, {0, -2050, 0}, 270, kUp, kWebAtEdge) +
           barb.withMirror();
}

}  // namespace

const Rig& wyvornRig() {
    static const Rig rig({
        {"body"},
        {"chest", "body", {0, 300, 0}},
        {"neck", "chest", {0, 900, 120}},
        {"head", "neck", {0, 1080, 380}},
        {"wing.left", "chest", {-420, 500, 280}},
        {"tip.left", "wing.left", {-kWrist.x, kWrist.y, 0}},
        {"wing.right", "chest", {420, 500, 280}},
        {"tip.right", "wing.right", kWrist},
        {"tail", "body", {0, -700, 0}},
        {"barb", "tail", {0, -1400, 0}},
    });
    return rig;
}

// It is mostly seen from below, so its shadows are pale.
std::vector<Mesh> wyvornParts() {
    std::vector<Mesh> parts = {body(), chest(),   neck(), head(),   wing().mirrored(), wingTip().mirrored(),
                               wing(), wingTip(), tail(), tailTip()};
    for (Mesh& part : parts) part = moonlit(part, kShadow);
    return parts;
}

}  // namespace cast
