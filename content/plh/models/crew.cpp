#include "content/plh/models/crew.h"

#include <string>

#include "content/kit/mesh/model_file.h"
#include "content/plh/models/look.h"

namespace models {
namespace {

constexpr Color kSkin = 0xD8A07A, kDarkSkin = 0x8A5A3C, kSuit = 0x1E1F26, kGlove = 0x101014, kShoe = 0x2A1E18;

// Who is who, by what a stranger sees first: JIM's red scarf and black beanie, EDDY's yellow hard hat and vest,
// HOAGIE's bulk, beard and backwards blue cap, CLAUDIA's green beret and ponytail.
struct Character {
    Color top, accent, skin, hair;
    double bulk;  // across the shoulders
};
constexpr Character kCrew[4] = {
    {0x1A1A20, 0xD02020, kSkin, 0x1A1410, 1.0},
    {0x505560, 0xF0C800, kSkin, 0x8A5A2A, 0.95},
    {0x1F3C88, 0x2A5AD8, kDarkSkin, 0x1A1410, 1.25},
    {0x1E5A32, 0x30B050, kSkin, 0xB03018, 0.85},
};

Mesh chest(const Character& c, int who) {
    const double w = 230 * c.bulk;
    Mesh m = loft({levelRing({0, 0, 0}, w * 0.85, 140, 8), levelRing({0, 0, 300}, w * 0.95, 150, 8),
                   levelRing({0, 0, 560}, w, 140, 8), levelRing({0, 0, 620}, w * 0.45, 100, 8)},
                  Surface(c.top).smooth());
    m += ellipsoid({90, 90, 90}, 8, Surface(c.top)).moved({-w, 0, 540}) +
         ellipsoid({90, 90, 90}, 8, Surface(c.top)).moved({w, 0, 540});
    switch (who) {
        case 0:
            m += torus(120, 45, 10, 6, Surface(c.accent)).moved({0, 0, 600}) +
                 box({40, -160, 300}, {120, -140, 600}, Surface(c.accent));
            break;  // the scarf and its tail
        case 1:
            m += box({-w * 0.9, -155, 120}, {w * 0.9, -140, 520}, Surface(c.accent)) +
                 box({-w * 0.9, -160, 300}, {w * 0.9, -150, 340}, Surface(0xE0E0E0).glowing());
            break;                                                                    // the vest
        case 2: m += box({-40, -160, 0}, {40, -145, 560}, Surface(0xC0C0C0)); break;  // the jacket's zip
        default:
            m += box({-w, -150, 120}, {w, 150, 170}, Surface(kWood)) +
                 box({-60, -155, 170}, {60, -145, 560}, Surface(c.accent));
            break;  // tool belt and harness
    }
    return m;
}

Mesh head(const Character& c, int who, bool statue) {
    Mesh m = cylinder(60, 0, 120, 8, Surface(c.skin)) +
             ellipsoid({125, 140, 165}, 12, Surface(c.skin).smooth()).moved({0, 0, 260});
    m += ellipsoid({25, 25, 40}, 6, Surface(c.skin)).moved({0, -140, 250});  // the nose
    for (const double x : {-50.0, 50.0}) m += ellipsoid({18, 10, 18}, 6, Surface(kBlack)).moved({x, -128, 300});
    switch (who) {
        case 0:
            m += ellipsoid({135, 150, 110}, 12, Surface(kBlack).smooth()).moved({0, 0, 360}) +
                 torus(128, 25, 12, 4, Surface(0x303036)).moved({0, 0, 330});
            break;  // the beanie
        case 1:
            m += ellipsoid({150, 160, 95}, 12, Surface(c.accent).smooth()).moved({0, 0, 380}) +
                 cylinder(190, 330, 350, 14, Surface(c.accent)).moved({0, -10, 0}) +
                 box({-110, -150, 305}, {110, -120, 340}, Surface(kGlass).glowing());
            break;  // hard hat, goggles
        case 2:
            m += ellipsoid({140, 150, 90}, 12, Surface(c.accent).smooth()).moved({0, 0, 380}) +
                 box({-90, 120, 340}, {90, 300, 360}, Surface(c.accent)) +
                 ellipsoid({120, 80, 110}, 10, Surface(c.hair).smooth()).moved({0, -90, 160});
            break;  // cap, beard
        default:
            m += ellipsoid({150, 150, 60}, 12, Surface(c.accent).smooth()).moved({30, 0, 400}) +
                 tube({{{0, 120, 360}, 60}, {{0, 200, 250}, 50}, {{0, 190, 100}, 20}}, 8, Surface(c.hair)) +
                 box({-35, -135, 200}, {35, -125, 215}, Surface(0xC02030));
            break;  // beret, ponytail, lips
    }
    return statue ? m.painted(Surface(kMarble).smooth()) : m;
}

// The faces and fronts above are drawn towards -y, as a face is drawn at the viewer; a body walks along +y.
Mesh facingForward(const Mesh& drawn) { return drawn.turned({180, 0, 0}); }

Mesh limb(double length, double top, double bottom, Color colour) {
    return tube({{{0, 0, 0}, top}, {{0, 0, -length}, bottom}}, 8, Surface(colour).smooth()) +
           ellipsoid({top, top, top}, 6, Surface(colour)).moved({0, 0, 0});
}

Mesh fist() { return box({-55, -70, -150}, {55, 70, 0}, Surface(kGlove).smooth(), 25); }

Mesh gunHand(const Surface& metal) {
    return fist() + box({-30, -40, -110}, {30, 330, -30}, metal, 8) + box({-28, -20, -220}, {28, 40, -100}, metal, 6) +
           cylinder(18, 0, 60, 6, Surface(kBlack)).turned({0, 90, 0}).moved({0, 330, -70});
}

Mesh foot() { return box({-70, -60, -90}, {70, 260, 0}, Surface(kShoe).smooth(), 30); }

}  // namespace

void saveCrew(Output& out) {
    const auto save = [&](const std::string& name, const Mesh& mesh) {
        saveModel(out, "models/" + name + ".bin", mesh);
    };
    save("phips", box({-200, -130, -140}, {200, 130, 80}, Surface(kSuit), 30) +
                      box({-205, -135, 20}, {205, 135, 70}, Surface(kWood)));
    for (int who = 0; who < 4; ++who) {
        const std::string n = std::to_string(who + 1);
        save("pchest0" + n, facingForward(chest(kCrew[who], who)));
        save("head0" + n, facingForward(head(kCrew[who], who, false)));
        save("head" + n + "M", facingForward(head(kCrew[who], who, true)));
    }
    save("plarmu", limb(400, 70, 55, kSuit));
    save("prarmu", limb(400, 70, 55, kSuit));
    save("plarml", limb(160, 55, 45, kSuit));
    save("prarml", limb(160, 55, 45, kSuit));
    save("plhand", fist());
    save("prhand", gunHand(Surface(0x2A2C30)));
    save("prhandM", fist().painted(Surface(kMarble)));
    save("prhand2M", gunHand(Surface(kMarble)).painted(Surface(kMarble)));
    for (const char* side : {"l", "r"}) {
        save(std::string("p") + side + "thigh", limb(450, 95, 75, kSuit));
        save(std::string("p") + side + "shin", limb(450, 75, 55, kSuit));
        save(std::string("p") + side + "foot", foot());
    }
}

void saveGuards(Output& out) {
    const auto save = [&](const std::string& name, const Mesh& mesh) {
        saveModel(out, "models/" + name + ".bin", mesh);
    };
    const Surface navy = Surface(0x1C2A4A).smooth(20), band = Surface(0xF0C000), eye = Surface(kAlarmRed).glowing();
    // The bank's security robot: a torso with a visor over two legs, and two jointed arms.
    save("mechbody",
         facingForward(box({-420, -300, 0}, {420, 300, 900}, navy, 60) + box({-430, -310, 380}, {430, 310, 460}, band) +
                       box({-300, -320, 650}, {300, -300, 800}, eye)));
    save("mechlegs",
         limb(900, 130, 100, 0x2A3448).moved({-250, 0, 0}) + limb(900, 130, 100, 0x2A3448).moved({250, 0, 0}) +
             box({-380, -120, -1000}, {-120, 320, -900}, navy) + box({120, -120, -1000}, {380, 320, -900}, navy));
    for (const std::string side : {"r", "l"}) {
        save("mech" + side + "aup", limb(450, 110, 90, 0x2A3448));
        save("mech" + side + "alo", limb(450, 90, 70, 0x2A3448) + box({-90, -90, -600}, {90, 90, -450}, band));
    }
    // A rolling droid with one red eye.
    save("droid2", facingForward(ellipsoid({450, 450, 450}, 12, navy).moved({0, 0, 450}) +
                                 ellipsoid({130, 40, 130}, 8, eye).moved({0, -440, 560})));
    // The guard's hover racer.
    save("racer", loft({levelRing({0, -900, 300}, 150, 100, 8), levelRing({0, 0, 400}, 450, 300, 8),
                        levelRing({0, 900, 350}, 250, 150, 8)},
                       navy) +
                      box({-500, -700, 150}, {500, 700, 230}, Surface(0x30C0FF).glowing()));
    // The flying security drone: a pod on a strut between two arms with lamps.
    save("mainbody",
         facingForward(ellipsoid({400, 400, 250}, 12, navy) + box({-200, -410, -60}, {200, -390, 60}, eye)));
    save("midstrut", cylinder(60, -500, 0, 8, Surface(kSteel)));
    save("lstrut",
         box({-700, -60, -30}, {0, 60, 30}, Surface(kSteel)) + ellipsoid({80, 80, 80}, 6, eye).moved({-700, 0, 0}));
    save("rstrut",
         box({0, -60, -30}, {700, 60, 30}, Surface(kSteel)) + ellipsoid({80, 80, 80}, 6, eye).moved({700, 0, 0}));
    // The night flyer, its wings and claws; the robot flyer that the game flies on its parts.
    const Surface hide = Surface(0x2A2030).smooth();
    save("batbod",
         facingForward(ellipsoid({200, 350, 220}, 10, hide) + ellipsoid({40, 40, 40}, 6, eye).moved({-80, -320, 80}) +
                       ellipsoid({40, 40, 40}, 6, eye).moved({80, -320, 80})));
    for (const std::string side : {"r", "l"}) {
        const double s = side == "r" ? 1 : -1;
        save("bat" + side + "a", tube({{{0, 0, 0}, 50}, {{s * 500, 0, 100}, 30}}, 6, hide));
        save("bat" + side + "w",
             extrusion({{0, -200}, {s * 900, -50}, {s * 700, 300}, {0, 200}}, -10, 10, hide.twoSided()));
        save("bat" + side + "h", cone(40, 0, -200, 5, Surface(kMarble)));
        save(side + "thrust", cylinder(140, -300, 200, 10, Surface(kSteel)).moved({s * 450, 0, 0}) +
                                  cone(120, -300, -420, 10, Surface(0xFF9020).glowing()).moved({s * 450, 0, 0}));
    }
    save("robod",
         facingForward(box({-300, -400, -250}, {300, 400, 250}, navy, 60) +
                       box({-200, -410, 50}, {200, -400, 150}, eye) + box({-310, -300, -60}, {310, 300, 0}, band)));
}

}  // namespace models
