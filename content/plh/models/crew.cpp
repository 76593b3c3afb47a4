#include "content/plh/models/crew.h"

#include <array>
#include <string>

#include "content/kit/mesh/model_file.h"
#include "content/plh/cast/cast.h"
#include "content/plh/models/look.h"

namespace models {
namespace {

Mesh facingForward(const Mesh& drawn) { return drawn.turned({180, 0, 0}); }

// The contact sheet shows a model in the pens the game gives it.
template <std::size_t N>
Look inPens(const std::array<plh::PenColour, N>& pens) {
    Look look;
    for (std::size_t pen = 0; pen < N; ++pen) look.pens[int(pen)] = cast::shownColour(pens[pen]);
    return look;
}

// The guards' livery.
const Surface kNavy = Surface(0x1C2A4A).smooth(20), kBand = Surface(0xF0C000), kEye = Surface(kAlarmRed).glowing();
const Surface kHide = Surface(0x2A2030).smooth();

void saveAs(Output& out, const std::string& name, const Mesh& mesh) { saveModel(out, "models/" + name + ".bin", mesh); }

// The flying droid: a shell round a core that glows in pens 0 to 4, which the game sets from black through red,
// brightest at the eye.
Mesh flyingDroid() {
    Mesh droid = ellipsoid({450, 450, 450}, 12, kNavy).moved({0, 0, 450});
    for (int ring = 0; ring < 4; ++ring)
        droid += cylinder(470 - 8 * ring, 330 + 50 * ring, 370 + 50 * ring, 16,
                          Surface::pen(std::uint8_t(ring + 1)).glowing());
    return droid + cylinder(180, -40, 0, 10, Surface::pen(0).glowing()) +  // the vent underneath
           ellipsoid({130, 40, 130}, 8, Surface::pen(4).glowing()).moved({0, -440, 560});
}

Mesh hoverRacer() {
    return loft({levelRing({0, -900, 300}, 150, 100, 8), levelRing({0, 0, 400}, 450, 300, 8),
                 levelRing({0, 900, 350}, 250, 150, 8)},
                kNavy) +
           box({-500, -700, 150}, {500, 700, 230}, Surface(0x30C0FF).glowing());
}

// The flying security drone: a pod on a strut between two arms with lamps.
void saveDrone(Output& out) {
    saveAs(out, "mainbody",
           facingForward(ellipsoid({400, 400, 250}, 12, kNavy) + box({-200, -410, -60}, {200, -390, 60}, kEye)));
    saveAs(out, "midstrut", cylinder(60, -500, 0, 8, Surface(kSteel)));
    saveAs(out, "lstrut",
           box({-700, -60, -30}, {0, 60, 30}, Surface(kSteel)) + ellipsoid({80, 80, 80}, 6, kEye).moved({-700, 0, 0}));
    saveAs(out, "rstrut",
           box({0, -60, -30}, {700, 60, 30}, Surface(kSteel)) + ellipsoid({80, 80, 80}, 6, kEye).moved({700, 0, 0}));
}

// The night flyer, its wings and claws; the robot flyer that the game flies on its parts.
void saveFlyers(Output& out) {
    saveAs(
        out, "batbod",
        facingForward(ellipsoid({200, 350, 220}, 10, kHide) + ellipsoid({40, 40, 40}, 6, kEye).moved({-80, -320, 80}) +
                      ellipsoid({40, 40, 40}, 6, kEye).moved({80, -320, 80})));
    for (const std::string side : {"r", "l"}) {
        const double s = side == "r" ? 1 : -1;
        saveAs(out, "bat" + side + "a", tube({{{0, 0, 0}, 50}, {{s * 500, 0, 100}, 30}}, 6, kHide));
        saveAs(out, "bat" + side + "w",
               extrusion({{0, -200}, {s * 900, -50}, {s * 700, 300}, {0, 200}}, -10, 10, kHide.twoSided()));
        saveAs(out, "bat" + side + "h", cone(40, 0, -200, 5, Surface(kMarble)));
        saveAs(out, side + "thrust",
               cylinder(140, -300, 200, 10, Surface(kSteel)).moved({s * 450, 0, 0}) +
                   cone(120, -300, -420, 10, Surface(0xFF9020).glowing()).moved({s * 450, 0, 0}));
    }
    saveAs(out, "robod",
           facingForward(box({-300, -400, -250}, {300, 400, 250}, kNavy, 60) +
                         box({-200, -410, 50}, {200, -400, 150}, kEye) + box({-310, -300, -60}, {310, 300, 0}, kBand)));
}

}  // namespace

void saveCrew(Output& out) {
    using namespace cast;
    const Look seatLook = inPens(plh::kSeatPens[0]), stoneLook = inPens(plh::kStatuePens);
    const auto save = [&](const std::string& name, const Mesh& mesh, const Look& look = {}) {
        saveModel(out, "models/" + name + ".bin", mesh, look.pens.empty() ? seatLook : look);
    };
    save("phips", crewPart(Jim, Hips));
    for (int who = 0; who < kCrooks; ++who) {
        const std::string n = std::to_string(who + 1);
        const auto crook = static_cast<Crook>(who);
        save("pchest0" + n, crewPart(crook, Chest));
        save("head0" + n, crewPart(crook, Head));
        save("head" + n + "M", statueHead(crook), stoneLook);
    }
    save("plarmu", crewPart(Jim, LArmU));
    save("prarmu", crewPart(Jim, RArmU));
    save("plarml", crewPart(Jim, LArmL));
    save("prarml", crewPart(Jim, RArmL));
    save("plhand", crewPart(Jim, LHand));
    save("prhand", crewPart(Jim, RHand));
    save("prhandM", fist().painted(kStone), stoneLook);
    save("prhand2M", gunHand(kStone).painted(kStone), stoneLook);
    save("plthigh", crewPart(Jim, LThigh));
    save("prthigh", crewPart(Jim, RThigh));
    save("plshin", crewPart(Jim, LShin));
    save("prshin", crewPart(Jim, RShin));
    save("plfoot", crewPart(Jim, LFoot));
    save("prfoot", crewPart(Jim, RFoot));
}

void saveGuards(Output& out) {
    saveAs(out, "mechbody", cast::mechPart(cast::MechBody));
    saveAs(out, "mechlegs", cast::mechPart(cast::MechLegs));
    saveAs(out, "mechraup", cast::mechPart(cast::MechRUp));
    saveAs(out, "mechralo", cast::mechPart(cast::MechRLo));
    saveAs(out, "mechlaup", cast::mechPart(cast::MechLUp));
    saveAs(out, "mechlalo", cast::mechPart(cast::MechLLo));
    saveModel(out, "models/droid2.bin", facingForward(flyingDroid()), inPens(plh::kFlyBoyPens));
    saveAs(out, "racer", hoverRacer());
    saveDrone(out);
    saveFlyers(out);
}

}  // namespace models
