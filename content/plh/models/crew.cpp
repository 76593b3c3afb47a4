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
const Surface kNavy = Surface(0x1C2A4A).smooth(20), kEye = Surface(kAlarmRed).glowing();

void saveAs(Output& out, const std::string& name, const Mesh& mesh) { saveModel(out, "models/" + name + ".bin", mesh); }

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
    saveModel(out, "models/droid2.bin", cast::flyerModel("droid2"), inPens(plh::kFlyBoyPens));
    saveAs(out, "racer", hoverRacer());
    saveDrone(out);
    // The night flyer's parts, the spinner's booms and the robot flyer, whose parts both flyers take in the game.
    for (const char* flyer :
         {"batbod", "batra", "batrw", "batrh", "batla", "batlw", "batlh", "rthrust", "lthrust", "robod"})
        saveAs(out, flyer, cast::flyerModel(flyer));
}

}  // namespace models
