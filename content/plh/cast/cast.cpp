#include "content/plh/cast/cast.h"

#include <cmath>

#include "content/kit/mesh/solids.h"

namespace cast {
namespace {

constexpr Color kSkin = 0xD8A07A, kDarkSkin = 0x8A5A3C, kBlack = 0x141418, kGlass = 0x9FD4E8;

// The clothes are drawn in the seat's pens. The trousers' grey is pen 0 at full strength; the gloves, the shoes
// and the gun are darker or bluer shades of it, so that the statue's stone covers them too.
const Surface kJacket = Surface::pen(kJacketPen).smooth(), kTrousers = Surface::pen(kTrousersPen).smooth(),
              kGloves = Surface::pen(kTrousersPen, 0x8C8C8C).smooth(), kShoes = Surface::pen(kTrousersPen, 0x6E6E6E),
              kGunMetal = Surface::pen(kTrousersPen, 0xB4BCCC), kBelt = Surface::pen(kBeltPen),
              kSightLamp = Surface::pen(kLampPen).glowing();
// What tells the four apart on a jacket of any colour: a lighter grey over it.
const Surface kAccent = Surface::pen(kTrousersPen, 0xF0F0F0);

// Who is who, by what a stranger sees first: JIM's scarf and black beanie, EDDY's yellow hard hat, goggles and
// vest, HOAGIE's bulk, beard and backwards blue cap, CLAUDIA's slim build, green beret, ponytail and tool belt.
struct Character {
    Color hat, skin, hair;
    double bulk;  // across the shoulders
};
constexpr Character kCrew[kCrooks] = {
    {0x18181C, kSkin, 0x1A1410, 1.0},
    {0xF0C800, kSkin, 0x8A5A2A, 0.95},
    {0x2A5AD8, kDarkSkin, 0x1A1410, 1.25},
    {0x30B050, kSkin, 0xB03018, 0.85},
};

Mesh chest(const Character& c, Crook who) {
    const double w = 230 * c.bulk;
    Mesh m = loft({levelRing({0, 0, 0}, w * 0.85, 140, 8), levelRing({0, 0, 300}, w * 0.95, 150, 8),
                   levelRing({0, 0, 560}, w, 140, 8), levelRing({0, 0, 620}, w * 0.45, 100, 8)},
                  kJacket);
    m += ellipsoid({90, 90, 90}, 8, kJacket).moved({-w, 0, 540}) +
         ellipsoid({90, 90, 90}, 8, kJacket).moved({w, 0, 540});
    switch (who) {
        case Jim:
            m += torus(120, 45, 10, 6, kAccent).moved({0, 0, 600}) + box({40, -160, 300}, {120, -140, 600}, kAccent);
            break;  // the scarf and its tail
        case Eddy:
            m += box({-w * 0.9, -155, 120}, {w * 0.9, -140, 520}, kAccent) +
                 box({-w * 0.9, -160, 300}, {w * 0.9, -150, 340}, Surface(0xE0E0E0).glowing());
            break;                                                                         // the vest
        case Hoagie: m += box({-40, -160, 0}, {40, -145, 560}, Surface(0xC0C0C0)); break;  // the jacket's zip
        case Claudia:
            m += box({-w, -150, 120}, {w, 150, 170}, kBelt) + box({-60, -155, 170}, {60, -145, 560}, kAccent);
            for (const double x : {-0.7, -0.3, 0.3, 0.7})
                m += box({x * w - 25, -175, 60}, {x * w + 25, -150, 160}, kGunMetal);
            break;  // tool belt with its pouches, and the harness
    }
    return m;
}

Mesh head(const Character& c, Crook who) {
    Mesh m = cylinder(60, 0, 120, 8, Surface(c.skin)) +
             ellipsoid({125, 140, 165}, 12, Surface(c.skin).smooth()).moved({0, 0, 260});
    m += torus(78, 26, 12, 6, kTrousers).moved({0, 0, 22});  // the collar of the sweater under the jacket
    m += ellipsoid({25, 25, 40}, 6, Surface(c.skin)).moved({0, -140, 250});  // the nose
    for (const double x : {-50.0, 50.0}) m += ellipsoid({18, 10, 18}, 6, Surface(kBlack)).moved({x, -128, 300});
    switch (who) {
        case Jim:
            m += ellipsoid({135, 150, 110}, 12, Surface(c.hat).smooth()).moved({0, 0, 360}) +
                 torus(128, 25, 12, 4, Surface(0x303036)).moved({0, 0, 330});
            break;  // the beanie
        case Eddy:
            m += ellipsoid({150, 160, 95}, 12, Surface(c.hat).smooth()).moved({0, 0, 380}) +
                 cylinder(190, 330, 350, 14, Surface(c.hat)).moved({0, -10, 0}) +
                 box({-110, -150, 305}, {110, -120, 340}, Surface(kGlass).glowing());
            break;  // hard hat, goggles
        case Hoagie:
            m += ellipsoid({140, 150, 90}, 12, Surface(c.hat).smooth()).moved({0, 0, 380}) +
                 box({-90, 120, 340}, {90, 300, 360}, Surface(c.hat)) +
                 ellipsoid({120, 80, 110}, 10, Surface(c.hair).smooth()).moved({0, -90, 160});
            break;  // cap, beard
        case Claudia:
            m += ellipsoid({150, 150, 60}, 12, Surface(c.hat).smooth()).moved({30, 0, 400}) +
                 tube({{{0, 120, 360}, 60}, {{0, 200, 250}, 50}, {{0, 190, 100}, 20}}, 8, Surface(c.hair)) +
                 box({-35, -135, 200}, {35, -125, 215}, Surface(0xC02030));
            break;  // beret, ponytail, lips
    }
    return m;
}

// The faces and fronts above are drawn towards -y, as a face is drawn at the viewer; a body walks along +y.
Mesh facingForward(const Mesh& drawn) { return drawn.turned({180, 0, 0}); }

Mesh limb(double length, double top, double bottom, const Surface& cloth) {
    return tube({{{0, 0, 0}, top}, {{0, 0, -length}, bottom}}, 8, cloth) + ellipsoid({top, top, top}, 6, cloth);
}

Mesh foot() { return box({-70, -60, -kSole}, {70, 260, 0}, kShoes.smooth(), 30); }

Mesh hips() {
    return box({-200, -130, -140}, {200, 130, 80}, kTrousers, 30) + box({-205, -135, 20}, {205, 135, 70}, kBelt) +
           box({-30, -140, 25}, {30, -134, 65}, Surface(0xB8924A));  // the buckle
}

constexpr const char* kBoneNames[kCrewParts] = {
    "hips",      "chest",       "head",       "arm.right",  "forearm.right", "hand.right", "arm.left",  "forearm.left",
    "hand.left", "thigh.right", "shin.right", "foot.right", "thigh.left",    "shin.left",  "foot.left",
};

constexpr const char* kMechBoneNames[kMechParts] = {"legs",         "body",      "arm.left",
                                                    "forearm.left", "arm.right", "forearm.right"};

const Surface kNavy = Surface(0x1C2A4A).smooth(20), kBand = Surface(0xF0C000);
const Surface kLimbs = Surface(0x2A3448).smooth();

// Heavy legs whose feet reach the floor from the robot's hip height.
Mesh mechLegs() {
    constexpr double kRobotSole = 100, kLeg = kMechHipHeight - kRobotSole;
    Mesh legs;
    for (const double x : {-250.0, 250.0})
        legs += limb(kLeg, 160, 120, kLimbs).moved({x, 0, 0}) +
                box({x - 130, -120, -kLeg - kRobotSole}, {x + 130, 320, -kLeg}, kNavy);
    return legs;
}

// A torso with a visor.
Mesh mechBody() {
    return facingForward(box({-420, -300, 0}, {420, 300, 900}, kNavy, 60) +
                         box({-430, -310, 380}, {430, 310, 460}, kBand) +
                         box({-300, -320, 650}, {300, -300, 800}, Surface(0xE02020).glowing()));
}

}  // namespace

const std::array<Joint, kMechParts> kMechJoints{{
    {-1, {0, 0, 0}},
    {MechLegs, {0, 0, 0}},
    {MechBody, {-520, 0, 780}},
    {MechLUp, {0, 0, -450}},
    {MechBody, {520, 0, 780}},
    {MechRUp, {0, 0, -450}},
}};

Mesh mechPart(MechPart part) {
    switch (part) {
        case MechLegs: return mechLegs();
        case MechBody: return mechBody();
        case MechLUp:
        case MechRUp: return limb(450, 110, 90, kLimbs);
        case MechLLo:
        case MechRLo: return limb(450, 90, 70, kLimbs) + box({-90, -90, -600}, {90, 90, -450}, kBand);
    }
    return {};
}

const Rig& mechRig() {
    static const Rig rig = [] {
        std::vector<Bone> bones;
        for (int part = 0; part < kMechParts; ++part) {
            const Joint& joint = kMechJoints[part];
            bones.push_back(
                {kMechBoneNames[part], joint.parent < 0 ? "" : kMechBoneNames[joint.parent], joint.offset, {}});
        }
        return Rig(std::move(bones));
    }();
    return rig;
}

std::string_view boneOf(MechPart part) { return kMechBoneNames[part]; }

const std::array<Joint, kCrewParts> kCrewJoints{{
    {-1, {0, 0, 0}},
    {Hips, {0, 0, 80}},
    {Chest, {0, 0, 600}},
    {Chest, {270, 0, 540}},
    {RArmU, {0, 0, -kUpperArm}},
    {RArmL, {0, 0, -kForearm}},
    {Chest, {-270, 0, 540}},
    {LArmU, {0, 0, -kUpperArm}},
    {LArmL, {0, 0, -kForearm}},
    {Hips, {120, 0, -kHipJoint}},
    {RThigh, {0, 0, -kThigh}},
    {RShin, {0, 0, -kShin}},
    {Hips, {-120, 0, -kHipJoint}},
    {LThigh, {0, 0, -kThigh}},
    {LShin, {0, 0, -kShin}},
}};

Mesh fist() { return box({-55, -70, -150}, {55, 70, 0}, kGloves, 25); }

Mesh gunHand(const Surface& metal) {
    return fist() + box({-30, -40, -110}, {30, 330, -30}, metal, 8) + box({-28, -20, -220}, {28, 40, -100}, metal, 6) +
           cylinder(18, 0, 60, 6, Surface(kBlack)).turned({0, 90, 0}).moved({0, 330, -70}) +
           box({-12, 250, -22}, {12, 290, -8}, kSightLamp);
}

Mesh crewPart(Crook who, CrewPart part) {
    const Character& c = kCrew[who];
    switch (part) {
        case Hips: return hips();
        case Chest: return facingForward(chest(c, who));
        case Head: return facingForward(head(c, who));
        case RArmU:
        case LArmU: return limb(kUpperArm, 70, 55, kJacket);
        case RArmL:
        case LArmL: return limb(kForearm + 10, 55, 45, kJacket);
        case RHand: return gunHand(kGunMetal);
        case LHand: return fist();
        case RThigh:
        case LThigh: return limb(kThigh, 108, 82, kTrousers);
        case RShin:
        case LShin: return limb(kShin, 82, 60, kTrousers);
        case RFoot:
        case LFoot: return foot();
    }
    return {};
}

Mesh statueHead(Crook who) { return facingForward(head(kCrew[who], who)).painted(kStone); }

Color shownColour(plh::PenColour pen, double gamma) {
    const auto shown = [gamma](std::uint8_t level) { return std::pow(level / 255.0, 1 / gamma); };
    return {shown(pen.red), shown(pen.green), shown(pen.blue)};
}

Mesh inPenColours(const Mesh& drawn, std::span<const plh::PenColour> pens) {
    return drawn.painted([pens](const Face& face) {
        Surface surface = face.surface;
        if (surface.kind != Surface::Kind::LocalPen || surface.index >= pens.size()) return surface;
        surface.color = tinted(shownColour(pens[surface.index]), surface.color);
        surface.kind = Surface::Kind::Colour;
        surface.index = 0;
        return surface;
    });
}

Mesh inSeatColours(const Mesh& drawn, int seat) { return inPenColours(drawn, plh::kSeatPens[seat & 3]); }

const Rig& crewRig() {
    static const Rig rig = [] {
        std::vector<Bone> bones;
        for (int part = 0; part < kCrewParts; ++part) {
            const Joint& joint = kCrewJoints[part];
            bones.push_back({kBoneNames[part], joint.parent < 0 ? "" : kBoneNames[joint.parent], joint.offset, {}});
        }
        return Rig(std::move(bones));
    }();
    return rig;
}

std::string_view boneOf(CrewPart part) { return kBoneNames[part]; }

std::array<Mesh, kCrewParts> crewParts(Crook who) {
    std::array<Mesh, kCrewParts> parts;
    for (int part = 0; part < kCrewParts; ++part) parts[part] = crewPart(who, static_cast<CrewPart>(part));
    return parts;
}

}  // namespace cast
