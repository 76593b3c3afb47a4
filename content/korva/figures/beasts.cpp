// The beasts: the bat and the gargoyle that circle a cart, the wolf that runs beside it, the dragon that rears over
// the track, and the demon and the goblin that hover before the riders. Each is known at a glance by its outline:
// the bat by its ribbed wings, the gargoyle by its horns, the wolf by its snout and tail, the dragon by its neck.
#include "content/kit/mesh/solids.h"
#include "content/korva/figures/cast.h"
#include "games/KORVA/defs/figures.h"

namespace figures {

using namespace kit;

Mesh wing(double span, double depth, const Surface& membrane, const Surface& rib) {
    const std::vector<Point> outline = {{0, 0},
                                        {span * 0.35, depth * 0.35},
                                        {span * 0.7, depth * 0.5},
                                        {span, depth * 0.2},
                                        {span * 0.8, -depth * 0.15},
                                        {span * 0.55, -depth * 0.05},
                                        {span * 0.35, -depth * 0.3},
                                        {span * 0.15, -depth * 0.1}};
    Mesh sail = extrusion(outline, -8, 8, membrane);
    for (const Point& tip : {outline[2], outline[3], outline[4]})
        sail += tube({{{0, 0, 0}, 18}, {{tip.x, tip.y, 0}, 6}}, 4, rib);
    return sail;
}

Bone at(const char* name, const char* parent, Vec3 offset) { return {name, parent, offset, {}}; }

// The left of a pair whose one model is made for the right: turned half round about the forward axis.
Bone turnedOver(const char* name, const char* parent, Vec3 offset) { return {name, parent, offset, {.roll = 180}}; }

namespace {

void addBat(Cast& cast) {
    const Surface kFur = 0x2C2226, kSkin = 0x4A3236, kEye = Surface(0xFF2010).glowing();
    cast.add({"batbody", ellipsoid({110, 160, 120}, 8, kFur)});
    cast.add({"bathead", ellipsoid({80, 80, 75}, 8, kFur).moved({0, 60, 20}) +
                             (cone(35, 40, 170, 4, kSkin).moved({45, 40, 0})).withMirror() +
                             (ellipsoid({15, 10, 12}, 4, kEye).moved({30, 125, 40})).withMirror()});
    cast.add({"batwing", wing(480, 360, kSkin, kFur)});
    cast.add({"battip", wing(420, 300, kSkin, kFur).scaled({1, 1, 0.8})});
    cast.figures.push_back(
        {korva::figure::kBat,
         "bat",
         Rig({at("body", "", {}), at("head", "body", {0, 150, 40}), turnedOver("wing.left", "body", {-90, 0, 40}),
              at("wing.right", "body", {90, 0, 40}), at("tip.left", "wing.left", {470, 0, -60}),
              at("tip.right", "wing.right", {470, 0, 60})}),
         {"batbody", "bathead", "batwing", "batwing", "battip", "battip"}});
    const Pose up = Pose{{"wing.right", {.roll = -50}}, {"tip.right", {.roll = -30}}}.withMirror();
    const Pose down = Pose{{"wing.right", {.roll = 40}}, {"tip.right", {.roll = 25}}}.withMirror();
    cast.motions.push_back(
        {korva::anim::kBatFlight, "batfly", korva::figure::kBat, Clip::loop(8, {{0, up}, {4, down}}), 10});
}

void addGargoyle(Cast& cast) {
    const Surface kStone = 0x6C6C72, kDark = 0x48484E, kEye = Surface(0xFFB020).glowing();
    cast.add({"gargbody",
              tube({{{0, -150, -100}, 160}, {{0, 0, 100}, 230}, {{0, 60, 300}, 170}}, 8, kStone).roughened(0.05, 3)});
    cast.add({"garghead",
              ellipsoid({130, 150, 120}, 8, kStone).moved({0, 60, 80}) +
                  (tube({{{70, 0, 150}, 40}, {{150, -60, 290}, 20}, {{130, -160, 360}, 0}}, 5, kDark)).withMirror() +
                  (ellipsoid({22, 14, 16}, 4, kEye).moved({55, 195, 110})).withMirror() +
                  box({-60, 160, -10}, {60, 240, 50}, kStone, 10)});
    cast.add({"gargwing", wing(700, 520, kDark, kStone)});
    cast.add({"gargtail", tube({{{0, 0, 0}, 60}, {{0, -300, -200}, 40}, {{0, -600, -150}, 0}}, 5, kStone)});
    cast.add({"gargarm", tube({{{0, 0, 0}, 60}, {{0, 120, -250}, 45}, {{0, 200, -330}, 0}}, 5, kStone)});
    cast.figures.push_back(
        {korva::figure::kGargoyle,
         "gargoyle",
         Rig({at("body", "", {}), at("head", "body", {0, 80, 330}), turnedOver("wing.left", "body", {-120, -60, 250}),
              at("wing.right", "body", {120, -60, 250}), at("tail", "body", {0, -150, -100}),
              at("arm.left", "body", {-190, 60, 200}), at("arm.right", "body", {190, 60, 200})}),
         {"gargbody", "garghead", "gargwing", "gargwing", "gargtail", "gargarm", "gargarm"}});
    const Pose up = Pose{{"wing.right", {.roll = -45}}, {"tail", {.pitch = 15}}, {"head", {.pitch = 10}}}.withMirror();
    const Pose down =
        Pose{{"wing.right", {.roll = 35}}, {"tail", {.pitch = -10}}, {"arm.right", {.pitch = 30}}}.withMirror();
    cast.motions.push_back(
        {korva::anim::kGargoyleFlight, "gargfly", korva::figure::kGargoyle, Clip::loop(10, {{0, up}, {5, down}}), 10});
}

void addWolf(Cast& cast) {
    const Surface kFur = Surface::pen(0, 0x8A8A90), kDark = 0x1A1A1C, kEye = Surface(0xFFE040).glowing();
    cast.add({"wolfbody",
              tube({{{0, -420, 30}, 150}, {{0, -100, 0}, 190}, {{0, 250, 40}, 210}, {{0, 420, 80}, 150}}, 8, kFur)});
    cast.add({"wolfhead", ellipsoid({120, 150, 120}, 8, kFur).moved({0, 60, 40}) +
                              tube({{{0, 150, 10}, 70}, {{0, 330, -20}, 40}}, 6, kFur) +
                              ellipsoid({28, 22, 22}, 4, kDark).moved({0, 345, -10}) +
                              (cone(50, 100, 260, 4, kFur).moved({70, 20, 0})).withMirror() +
                              (ellipsoid({18, 12, 12}, 4, kEye).moved({60, 180, 80})).withMirror()});
    cast.add(
        {"wolfleg", tube({{{0, 0, 0}, 70}, {{0, -40, -250}, 45}, {{0, 20, -480}, 35}, {{0, 70, -520}, 30}}, 5, kFur)});
    cast.add({"wolftail", tube({{{0, 0, 0}, 55}, {{0, -250, 80}, 60}, {{0, -480, 40}, 0}}, 6, kFur)});
    cast.figures.push_back(
        {korva::figure::kWolf,
         "wolf",
         Rig({at("body", "", {}), at("head", "body", {0, 450, 150}), at("leg.fl", "body", {-110, 300, -60}),
              at("leg.fr", "body", {110, 300, -60}), at("leg.bl", "body", {-110, -330, -40}),
              at("leg.br", "body", {110, -330, -40}), at("tail", "body", {0, -450, 60})}),
         {"wolfbody", "wolfhead", "wolfleg", "wolfleg", "wolfleg", "wolfleg", "wolftail"}});
    const Pose reach = {{"leg.fl", {.pitch = 55}},  {"leg.fr", {.pitch = 40}}, {"leg.bl", {.pitch = -45}},
                        {"leg.br", {.pitch = -30}}, {"body", {.pitch = 5}},    {"tail", {.pitch = 10}}};
    const Pose gather = {{"leg.fl", {.pitch = -35}}, {"leg.fr", {.pitch = -20}}, {"leg.bl", {.pitch = 45}},
                         {"leg.br", {.pitch = 30}},  {"body", {.pitch = -5}},    {"head", {.pitch = -10}},
                         {"tail", {.pitch = -5}}};
    cast.motions.push_back({korva::anim::kWolfRun, "wolfrun", korva::figure::kWolf,
                            Clip::loop(8, {{0, reach}, {4, gather}}), 12, [](double frame) {
                                return Vec3{0, 0, 560 + 70 * std::sin(frame / 8 * 2 * 3.14159)};
                            }});
}

}  // namespace

void addDragon(Cast& cast);
void addFlyers(Cast& cast);

void addBeasts(Cast& cast) {
    addBat(cast);
    addGargoyle(cast);
    addWolf(cast);
    addDragon(cast);
    addFlyers(cast);
}

}  // namespace figures
