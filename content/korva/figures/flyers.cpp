// The great flyers: the dragon with its long neck, the winged demon and the purple goblin.
#include "content/kit/mesh/solids.h"
#include "content/korva/figures/cast.h"
#include "games/KORVA/defs/figures.h"

namespace figures {

using namespace kit;

namespace {

constexpr double kDragonHeight = 1600;  // of its body over its place

void addDragonModels(Cast& cast) {
    const Surface kScale = 0x3C5A34, kBelly = 0x8C7A48, kWing = 0x5C2A22, kEye = Surface(0xFFD020).glowing();
    cast.add({"drgbody", tube({{{0, -700, 0}, 380}, {{0, 0, 80}, 520}, {{0, 700, 200}, 420}}, 10, kScale) +
                             ellipsoid({300, 700, 250}, 8, kBelly).moved({0, 0, -180})});
    cast.add({"drgneck", tube({{{0, 0, 0}, 190}, {{0, 200, 160}, 160}, {{0, 380, 330}, 150}}, 8, kScale) +
                             cone(60, 100, 300, 4, kBelly).moved({0, 150, 200})});
    cast.add({"drghead",
              tube({{{0, 0, 0}, 170}, {{0, 300, -20}, 150}, {{0, 650, -80}, 90}}, 8, kScale) +
                  (tube({{{100, 0, 120}, 50}, {{180, -250, 320}, 25}, {{160, -450, 380}, 0}}, 5, kBelly)).withMirror() +
                  (ellipsoid({35, 25, 25}, 5, kEye).moved({110, 320, 70})).withMirror()});
    cast.add({"drgjaw", tube({{{0, 0, 0}, 120}, {{0, 350, -40}, 90}, {{0, 580, -30}, 40}}, 6, kBelly)});
    cast.add({"drgwing", wing(2600, 1700, kWing, kScale)});
    cast.add({"drgtail", tube({{{0, 0, 0}, 300}, {{0, -700, -150}, 200}, {{0, -1300, -200}, 120}}, 8, kScale)});
    cast.add({"drgtip", tube({{{0, 0, 0}, 120}, {{0, -800, 100}, 40}, {{0, -1100, 250}, 0}}, 6, kScale) +
                            cone(200, 0, -300, 4, kBelly).turned({.pitch = 90}).moved({0, -1050, 230})});
    cast.add({"drgleg", tube({{{0, 0, 0}, 220}, {{0, 200, -700}, 150}, {{0, 100, -1400}, 110}, {{0, 350, -1550}, 90}},
                             6, kScale)});
}

}  // namespace

void addDragon(Cast& cast) {
    addDragonModels(cast);
    // The head is the sixth part: the fire comes from it.
    cast.figures.push_back(
        {korva::figure::kDragon,
         "dragon",
         Rig({at("body", "", {}), at("neck1", "body", {0, 750, 250}), at("neck2", "neck1", {0, 380, 330}),
              at("neck3", "neck2", {0, 380, 330}), at("neck4", "neck3", {0, 380, 330}),
              at("head", "neck4", {0, 380, 330}), at("jaw", "head", {0, 60, -110}),
              turnedOver("wing.left", "body", {-350, 200, 350}), at("wing.right", "body", {350, 200, 350}),
              at("tail1", "body", {0, -700, 0}), at("tail2", "tail1", {0, -1300, -200}),
              at("leg.left", "body", {-420, 300, -150}), at("leg.right", "body", {420, 300, -150})}),
         {"drgbody", "drgneck", "drgneck", "drgneck", "drgneck", "drghead", "drgjaw", "drgwing", "drgwing", "drgtail",
          "drgtip", "drgleg", "drgleg"}});
}

namespace {

void addDragonMotions(Cast& cast) {
    using namespace korva::anim;
    const int dragon = korva::figure::kDragon;
    const Pose crouch = Pose{{"body", {.pitch = -10}}, {"neck1", {.pitch = -40}},    {"neck2", {.pitch = -20}},
                             {"head", {.pitch = -10}}, {"wing.right", {.roll = 60}}, {"leg.right", {.pitch = 20}}}
                            .withMirror();
    const Pose rear = Pose{{"body", {.pitch = 30}},   {"neck1", {.pitch = 10}},     {"neck2", {.pitch = 10}},
                           {"neck3", {.pitch = -10}}, {"head", {.pitch = -25}},     {"wing.right", {.roll = -30}},
                           {"tail1", {.pitch = -20}}, {"leg.right", {.pitch = -25}}}
                          .withMirror();
    const auto breathe = [&](double reach) {
        return rear.with({{"neck1", {.pitch = -10}},
                          {"neck2", {.pitch = -10 * reach}},
                          {"neck3", {.pitch = -15 * reach}},
                          {"head", {.pitch = -20}},
                          {"jaw", {.pitch = -35}}});
    };
    const Pose beat = rear.with(Pose{{"wing.right", {.roll = 40}}}.withMirror());
    cast.motions.push_back({kDragonRise, "drgrise", dragon, Clip::once(20, {{0, crouch}, {14, rear}, {19, rear}}), 10,
                            raised(kDragonHeight)});
    cast.motions.push_back(
        {kDragonBreath, "drgbrth", dragon,
         Clip::once(16, {{0, rear}, {6, beat}, {kDragonBreathFires, breathe(1)}, {13, breathe(1)}, {15, rear}}), 10,
         raised(kDragonHeight)});
    cast.motions.push_back(
        {kDragonSnap, "drgsnap", dragon,
         Clip::once(
             14, {{0, rear}, {4, rear.with({{"neck1", {.pitch = 25}}})}, {kDragonSnapFires, breathe(2)}, {13, rear}}),
         10, raised(kDragonHeight)});
    cast.motions.push_back({kDragonBlast, "drgblast", dragon,
                            Clip::once(24, {{0, rear},
                                            {8, beat},
                                            {12, rear.with({{"body", {.pitch = 45}}})},
                                            {kDragonBlastFires, breathe(1.5)},
                                            {21, breathe(1.5)},
                                            {23, rear}}),
                            10, raised(kDragonHeight)});
    const Pose slain = crouch.with(Pose{
        {"body", {.pitch = -5, .roll = 25}},
        {"neck1", {.pitch = -30, .roll = 20}},
        {"neck2", {.pitch = -30}},
        {"head", {.pitch = -20}},
        {"wing.right", {.roll = 80}}}.withMirror());
    cast.motions.push_back(
        {kDragonDeath, "drgdeath", dragon, Clip::once(24, {{0, rear}, {6, beat}, {23, slain}}), 10, [](double frame) {
             return Vec3{0, 0, kDragonHeight - 900 * std::clamp(frame / 23, 0.0, 1.0)};
         }});
}

// The demon: a horned torso on folded legs, great wings, a tail. Its seventh part is the head.
void addDemon(Cast& cast) {
    const Surface kHide = 0x4A2C5A, kDark = 0x24142C, kWing = 0x2C1A34, kEye = Surface(0xFF3030).glowing();
    cast.add({"dembody", tube({{{0, 0, -100}, 200}, {{0, 20, 350}, 330}, {{0, 0, 700}, 260}}, 8, kHide)});
    cast.add({"demhead",
              ellipsoid({150, 160, 170}, 8, kHide).moved({0, 40, 150}) +
                  (tube({{{100, 0, 250}, 50}, {{230, -40, 380}, 30}, {{260, 40, 520}, 0}}, 5, kDark)).withMirror() +
                  (ellipsoid({30, 18, 18}, 5, kEye).moved({60, 190, 190})).withMirror()});
    cast.add({"demarm", tube({{{0, 0, 0}, 90}, {{0, 80, -400}, 70}}, 6, kHide)});
    cast.add({"demclaw", tube({{{0, 0, 0}, 70}, {{0, 250, -300}, 50}, {{0, 380, -330}, 0}}, 5, kDark)});
    cast.add({"demwing", wing(1500, 1100, kWing, kDark)});
    cast.add({"demtail", tube({{{0, 0, 0}, 80}, {{0, -500, -400}, 50}, {{0, -700, -900}, 0}}, 5, kDark)});
    cast.add({"demleg", tube({{{0, 0, 0}, 120}, {{0, 200, -350}, 90}, {{0, 50, -700}, 60}}, 6, kDark)});
    cast.figures.push_back(
        {korva::figure::kDemon,
         "demon",
         Rig({at("body", "", {}), at("arm.left", "body", {-300, 0, 600}), at("claw.left", "arm.left", {0, 80, -400}),
              at("arm.right", "body", {300, 0, 600}), at("claw.right", "arm.right", {0, 80, -400}),
              turnedOver("wing.left", "body", {-150, -150, 600}), at("wing.right", "body", {150, -150, 600}),
              at("head", "body", {0, 0, 720}), at("tail", "body", {0, -150, -50}),
              at("leg.left", "body", {-140, 0, -100}), at("leg.right", "body", {140, 0, -100})}),
         {"dembody", "demarm", "demclaw", "demarm", "demclaw", "demwing", "demwing", "demhead", "demtail", "demleg",
          "demleg"}});
}

void addDemonMotions(Cast& cast) {
    using namespace korva::anim;
    const Pose raised_ = Pose{
        {"wing.right", {.roll = -40}},
        {"arm.right", {.pitch = 50, .roll = 30}},
        {"claw.right", {.pitch = 40}},
        {"leg.right", {.pitch = 40}},
        {"tail",
         {.pitch = 10}}}.withMirror();
    const Pose lowered = Pose{{"wing.right", {.roll = 35}},  {"arm.right", {.pitch = 80, .roll = 10}},
                              {"claw.right", {.pitch = 60}}, {"leg.right", {.pitch = 60}},
                              {"tail", {.pitch = -10}},      {"head", {.pitch = -15}}}
                             .withMirror();
    cast.motions.push_back(
        {kDemonHover, "demhover", korva::figure::kDemon, Clip::loop(16, {{0, raised_}, {8, lowered}}), 12});
    const Pose swayed = lowered.with({{"body", {.roll = 20}}, {"head", {.turn = -30}}});
    cast.motions.push_back(
        {kDemonSway, "demsway", korva::figure::kDemon, Clip::loop(16, {{0, raised_}, {8, swayed}}), 12});
}

// The goblin: a big-eared head over a small body on bat wings, its skin in the two pens that the game sets.
void addGoblin(Cast& cast) {
    const Surface kSkin = Surface::pen(0), kShade = Surface::pen(1), kEye = Surface(0xFFFF40).glowing();
    cast.add({"gobbody", ellipsoid({170, 140, 230}, 8, kShade)});
    cast.add({"gobhead", ellipsoid({170, 170, 160}, 8, kSkin).moved({0, 30, 150}) +
                             (cone(60, 60, 320, 4, kSkin).turned({.roll = 70}).moved({130, 0, 200})).withMirror() +
                             cone(50, 100, 240, 5, kSkin).turned({.pitch = -80}).moved({0, 150, 130}) +
                             (ellipsoid({30, 18, 22}, 5, kEye).moved({65, 180, 190})).withMirror()});
    cast.add({"gobarm", tube({{{0, 0, 0}, 50}, {{0, 60, -300}, 35}, {{0, 160, -380}, 0}}, 5, kSkin)});
    cast.add({"gobwing", wing(700, 500, kShade, kSkin)});
    cast.add({"gobleg", tube({{{0, 0, 0}, 60}, {{0, 80, -250}, 45}, {{0, 0, -400}, 30}}, 5, kShade)});
    cast.figures.push_back(
        {korva::figure::kGoblin,
         "goblin",
         Rig({at("body", "", {}), at("head", "body", {0, 0, 200}), at("arm.left", "body", {-160, 40, 120}),
              at("arm.right", "body", {160, 40, 120}), turnedOver("wing.left", "body", {-80, -100, 150}),
              at("wing.right", "body", {80, -100, 150}), at("leg.left", "body", {-90, 0, -180}),
              at("leg.right", "body", {90, 0, -180})}),
         {"gobbody", "gobhead", "gobarm", "gobarm", "gobwing", "gobwing", "gobleg", "gobleg"},
         {},
         {.pens = {{0, Color(0x5A0096)}, {1, Color(0x3C0078)}}}});
}

void addGoblinMotions(Cast& cast) {
    using namespace korva::anim;
    const Pose up =
        Pose{{"wing.right", {.roll = -50}}, {"arm.right", {.pitch = 30, .roll = 20}}, {"leg.right", {.pitch = 20}}}
            .withMirror();
    const Pose down = Pose{
        {"wing.right", {.roll = 45}},
        {"arm.right", {.pitch = 70}},
        {"leg.right", {.pitch = 45}},
        {"head",
         {.roll = 15}}}.withMirror();
    cast.motions.push_back(
        {kGoblinHover, "gobhover", korva::figure::kGoblin, Clip::loop(12, {{0, up}, {6, down}}), 14});
    const Pose lunge = down.with({{"body", {.pitch = -40}},
                                  {"arm.left", {.pitch = 140}},
                                  {"arm.right", {.pitch = 140}},
                                  {"head", {.pitch = 30}}});
    cast.motions.push_back({kGoblinDart, "gobdart", korva::figure::kGoblin, Clip::loop(12, {{0, up}, {6, lunge}}), 14});
}

}  // namespace

void addFlyers(Cast& cast) {
    addDemon(cast);
    addGoblin(cast);
}

void addBeastMotions(Cast& cast) {
    addDragonMotions(cast);
    addDemonMotions(cast);
    addGoblinMotions(cast);
}

}  // namespace figures
