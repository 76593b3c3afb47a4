#include "content/plh/models/props.h"

#include <cmath>
#include <numbers>
#include <span>
#include <string>

#include "content/kit/mesh/model_file.h"
#include "content/plh/models/look.h"
#include "games/PLH/defs/models.h"

namespace models {
namespace {

std::vector<Point> circle(double radius, int sides) {
    std::vector<Point> points;
    for (int i = 0; i < sides; ++i) {
        const double a = 2 * std::numbers::pi * i / sides;
        points.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return points;
}

// A disc between two depths, y from `near` to `far`: drawn on -y, it faces into the room from the front wall.
Mesh disc(double radius, double near, double far, const Surface& surface, int sides = 20) {
    return frontExtrusion(circle(radius, sides), -far, -near, surface);
}

// A bullseye in the owner's colour (pen 0, which the level sets) on a white ring; shot, it is dark and cracked.
Mesh target(bool shot) {
    const Surface face = shot ? Surface(0x303030) : Surface::pen(0);
    Mesh m = disc(520, -60, 0, Surface(kBrass)) + disc(440, -80, -60, Surface(0xF4F4F4)) + disc(330, -100, -80, face) +
             disc(200, -120, -100, Surface(0xF4F4F4)) + disc(90, -140, -120, face);
    if (shot) m += box({-420, -150, -30}, {420, -140, 30}, Surface(kBlack)).turned({0, 0, 35});
    return m;
}

// The vault's treasure: gold bars stacked on a pallet, and money bags against them.
Mesh treasure() {
    Mesh m = box({-900, -700, 0}, {900, 700, 120}, Surface(kWood));
    for (int layer = 0; layer < 4; ++layer) {
        for (int row = -2; row <= 2 - layer; ++row) {
            for (int column = -1; column <= 1; ++column) {
                const Vec3 at{row * 330.0 + layer * 165, column * 420.0, 120 + layer * 150.0};
                m += box(at + Vec3{-150, -190, 0}, at + Vec3{150, 190, 150}, Surface(kGold).smooth(), 25);
            }
        }
    }
    for (const double x : {-700.0, 700.0}) {
        m += ellipsoid({330, 330, 380}, 10, Surface(0x8A7A55).smooth()).moved({x, 950, 380});
        m += cylinder(90, 700, 820, 8, Surface(0x6A5A3A)).moved({x, 950, 0});
    }
    return m;
}

Mesh dollarSign() {
    // An S of two arcs, the upper one turning left from its right end, the lower one right, and a bar through both.
    std::vector<Knot> s;
    constexpr double kRadius = 250, kDegree = std::numbers::pi / 180;
    for (int i = 0; i <= 10; ++i) {
        const double a = (20 + 25.0 * i) * kDegree;
        s.push_back({{kRadius * std::cos(a), 0, kRadius + kRadius * std::sin(a)}, 70});
    }
    for (int i = 1; i <= 10; ++i) {
        const double a = (90 - 25.0 * i) * kDegree;
        s.push_back({{kRadius * std::cos(a), 0, -kRadius + kRadius * std::sin(a)}, 70});
    }
    return tube(s, 8, Surface(kGold).glowing()) + box({-40, -40, -700}, {40, 40, 700}, Surface(kGold).glowing());
}

Mesh coin() { return disc(260, -40, 40, Surface(kGold).smooth(), 18) + disc(200, -48, 48, Surface(0xC89820), 18); }

Mesh crate() {
    Mesh m = box({-450, -450, 0}, {450, 450, 900}, Surface(0x9A7040));
    for (const double z : {60.0, 840.0}) m += box({-470, -470, z - 50}, {470, 470, z + 50}, Surface(kWood));
    return m + box({-200, -475, 350}, {200, -455, 550}, Surface(kPaper));  // its bank's label
}

// A camera under the ceiling: the model stands at the ceiling's height, so it hangs down from there.
Mesh securityCamera() {
    return cylinder(40, -500, 0, 6, Surface(kDarkSteel)) +
           box({-140, -320, -760}, {140, 220, -500}, Surface(0xDADADA), 20) +
           disc(90, -380, -320, Surface(kBlack)).moved({0, 0, -630}) +
           ellipsoid({30, 30, 30}, 6, Surface(kAlarmRed).glowing()).moved({100, -330, -540});
}

Mesh floorArrow(Color colour) {
    return extrusion({{-250, -900}, {250, -900}, {250, 100}, {600, 100}, {0, 900}, {-600, 100}, {-250, 100}}, 0, 12,
                     Surface(colour).glowing());
}

Mesh balloon() {
    return ellipsoid({420, 420, 520}, 12, Surface::pen(5).smooth()).moved({0, 0, 2200}) +
           cone(80, 1680, 1760, 6, Surface::pen(5)) +
           tube({{{0, 0, 1680}, 8}, {{40, 0, 900}, 8}, {{0, 0, 200}, 8}}, 4, Surface(kPaper));
}

Mesh balloonLauncher() {
    return cylinder(350, 0, 600, 12, Surface(kDarkSteel)) + cylinder(300, 600, 640, 12, Surface(kAlarmRed)) +
           box({-420, -420, 0}, {420, 420, 80}, Surface(kSteel));
}

Mesh laserSource() {
    return box({-250, -160, -250}, {250, 0, 250}, Surface(kDarkSteel), 20) +
           disc(110, -200, -160, Surface(kAlarmRed).glowing(), 12);
}

Mesh laserBolt() { return box({-25, -700, -25}, {25, 700, 25}, Surface(0xFF3030).glowing()); }

Mesh pipeEnd() {
    return cylinder(260, -260, 0, 12, kDucts).turned({0, 90, 0}) +
           cylinder(200, -262, 2, 12, Surface(kBlack)).turned({0, 90, 0}) +
           torus(270, 40, 12, 6, kTrim).turned({0, 90, 0}).moved({0, -260, 0});
}

// A door's leaf: half the opening, sliding sideways. The right one is the left one turned about.
Mesh leaf(Color face, Color band, bool stripes) {
    Mesh m = box({-1250, -40, 0}, {1250, 40, 3000}, Surface(face));
    if (stripes) {
        for (int band_ = -3; band_ <= 3; ++band_)
            m += box({-120, -50, 0}, {120, 50, 500}, Surface(band)).turned({0, 0, 40}).moved({band_ * 380.0, 0, 1000});
    } else {
        m += box({-1100, -50, 1350}, {1100, 50, 1650}, Surface(band)) +
             box({900, -70, 1300}, {1000, 70, 1700}, Surface(kBrass));
    }
    return m;
}

Mesh teleportShaft() {
    Mesh m = cylinder(2600, -12000, 4000, 16, Surface(0x101830)).insideOut();
    for (int ring = 0; ring < 10; ++ring)
        m += torus(2550, 60, 16, 4, Surface(ring % 2 ? 0x40C0FF : 0xFFFFFF).glowing())
                 .moved({0, 0, -11000.0 + ring * 1500});
    return m;
}

Mesh gantry() {
    Mesh m;
    for (const double x : {-2300.0, 2300.0})
        for (const double y : {-2300.0, 2300.0})
            m += box({x - 80, y - 80, 0}, {x + 80, y + 80, 3300}, Surface(0xE8C020));
    m += box({-2400, -2400, 3300}, {2400, 2400, 3450}, Surface(0xE8C020));
    return m + box({-600, -600, 3200}, {600, 600, 3300}, Surface(0xFFFFFF).glowing());
}

Mesh muzzleFlash(Color colour) {
    Mesh m;
    for (int spike = 0; spike < 6; ++spike)
        m += cone(60, 0, 260, 4, Surface(colour).glowing()).turned({60.0 * spike, 90, 0});
    return m + ellipsoid({80, 80, 80}, 6, Surface(0xFFFFE0).glowing());
}

}  // namespace

void saveProps(Output& out) {
    const auto save = [&](const std::string& name, const Mesh& mesh) {
        saveModel(out, "models/" + name + ".bin", mesh);
    };
    for (const std::string_view name : std::span(plh::kTargetModels).first<plh::CommonTarget + 1>())
        save(std::string(name), target(false));
    for (const std::string_view name : plh::kShotTargetModels) save(std::string(name), target(true));
    save(std::string(plh::kTargetModels[plh::SpecialTarget]), treasure());
    save("dollar", dollarSign());
    save("coin", coin());
    save("crate", crate());
    save("camera", securityCamera());
    for (int seat = 0; seat < 4; ++seat) {
        save("arrow0" + std::to_string(seat + 1), floorArrow(kSeatColours[seat]));
        save("flash" + std::to_string(seat + 1), muzzleFlash(kSeatColours[seat]));
    }
    save("balloon", balloon());
    save("balloons", balloonLauncher());
    save("laser", laserSource());
    save("bolt", laserBolt());
    save("end", pipeEnd());
    save("door1", leaf(0x8C949E, 0x3A4048, false));
    save("door2", leaf(0x8C949E, 0x3A4048, false).turned({180, 0, 0}));
    save("stripe1", leaf(0x202020, 0xF0C000, true));
    save("stripe2", leaf(0x202020, 0xF0C000, true).turned({180, 0, 0}));
    save("zone1", leaf(0x1F5A3A, 0x9AF0B0, true));
    save("zone2", leaf(0x1F5A3A, 0x9AF0B0, true).turned({180, 0, 0}));
    save("teleport", teleportShaft());
    save("gantry", gantry());
}

}  // namespace models
