#include <stdexcept>

#include "content/kit/mesh/solids.h"
#include "content/plh/cast/cast.h"

namespace cast {
namespace {

const Surface kNavy = Surface(0x1C2A4A).smooth(20), kEye = Surface(Color(0xE02020)).glowing();
const Surface kHide = Surface(0x2A2030).smooth(), kSteelFinish = Surface(0x77808C), kClaw = Surface(0xD9D3C7);

Mesh facingForward(const Mesh& drawn) { return drawn.turned({180, 0, 0}); }

// The flying droid: a shell round a core that glows in pens 0 to 4, which the game sets from black through red,
// brightest at the eye.
Mesh droid() {
    Mesh droid = ellipsoid({450, 450, 450}, 12, kNavy).moved({0, 0, 450});
    for (int ring = 0; ring < 4; ++ring)
        droid += cylinder(470 - 8 * ring, 330 + 50 * ring, 370 + 50 * ring, 16,
                          Surface::pen(std::uint8_t(ring + 1)).glowing());
    droid += cylinder(180, -40, 0, 10, Surface::pen(0).glowing()) +  // the vent underneath
             ellipsoid({130, 40, 130}, 8, Surface::pen(4).glowing()).moved({0, -440, 560});
    return facingForward(droid);
}

// The night flyer's arms and claws, and the robot flyer's thrusters, on the right (1) or the left (-1).
Mesh batArm(double s) { return tube({{{0, 0, 0}, 50}, {{s * 500, 0, 100}, 30}}, 6, kHide); }
// The spinner flies on the robot flyer's body and thrusters, whose handles the game gives its own; what it keeps of
// its own models is the boom on its right thruster, a steel vane with a scanning lamp at its end.
Mesh sensorBoom(double s) {
    return extrusion({{0, -120}, {s * 700, -60}, {s * 700, 60}, {0, 120}}, -15, 15, kSteelFinish.twoSided()) +
           ellipsoid({70, 70, 70}, 8, kEye).moved({s * 760, 0, 0});
}
Mesh batClaw() { return cone(40, 0, -200, 5, kClaw); }
Mesh thruster(double s) {
    return cylinder(140, -300, 200, 10, kSteelFinish).moved({s * 450, 0, 0}) +
           cone(120, -300, -420, 10, Surface(0xFF9020).glowing()).moved({s * 450, 0, 0});
}

}  // namespace

Mesh flyerModel(std::string_view name) {
    if (name == "droid2") return droid();
    if (name == "batbod")
        return facingForward(ellipsoid({200, 350, 220}, 10, kHide) +
                             ellipsoid({40, 40, 40}, 6, kEye).moved({-80, -320, 80}) +
                             ellipsoid({40, 40, 40}, 6, kEye).moved({80, -320, 80}));
    if (name == "batra") return batArm(1);
    if (name == "batla") return batArm(-1);
    if (name == "batrw") return sensorBoom(1);
    if (name == "batlw") return sensorBoom(-1);
    if (name == "batrh" || name == "batlh") return batClaw();
    if (name == "rthrust") return thruster(1);
    if (name == "lthrust") return thruster(-1);
    if (name == "robod")
        return facingForward(box({-300, -400, -250}, {300, 400, 250}, kNavy, 60) +
                             box({-200, -410, 50}, {200, -400, 150}, kEye) +
                             box({-310, -300, -60}, {310, 300, 0}, Surface(0xF0C000)));
    throw std::invalid_argument("no flyer model " + std::string(name));
}

}  // namespace cast
