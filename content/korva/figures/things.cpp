// What is not alive: the cart, the obstacles on the track, what flies apart when they are hit, and the pick-ups,
// which are pictures rather than models.
#include <cmath>

#include "content/kit/mesh/solids.h"
#include "content/korva/figures/cast.h"
#include "games/KORVA/defs/bitmaps.h"
#include "games/KORVA/defs/figures.h"
#include "games/KORVA/defs/textures.h"

namespace figures {

using namespace kit;

namespace {

const Surface kIron = 0x4A4A50, kWood = 0x6A4A2C, kBone = 0xD9CFAE, kStone = 0x7A7268, kDarkStone = 0x55504A;
const Surface kGold = 0xB08A30;

Mesh stone(double size, std::uint64_t seed, const Surface& surface = kStone) {
    return ellipsoid({size, size * 0.85, size * 0.7}, 6, surface).roughened(0.2, seed);
}

// A figure of loose pieces, each hanging from the first at its own place.
Figure pieces(int number, const std::string& name, const std::vector<std::string>& models,
              const std::vector<Vec3>& places) {
    std::vector<Bone> bones = {at("p0", "", {})};
    static const char* const kNames[] = {"p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9"};
    for (std::size_t piece = 1; piece < models.size(); ++piece)
        bones.push_back(at(kNames[piece - 1], "p0", places[piece - 1]));
    return {number, name, Rig(std::move(bones)), models};
}

void addCart(Cast& cast) {
    const Surface kPaint = Surface::pen(0, 0xA02020);
    Mesh chassis = box({-520, -800, 120}, {520, 800, 260}, kIron, 20);
    for (const double y : {-560.0, 560.0})
        chassis += (cylinder(200, 0, 90, 10, kIron).turned({.roll = 90}).moved({-560, y, 200})).withMirror();
    // An open tub with a high front and a gold rim round its top, so that the rider sees into it.
    Mesh body = box({-600, -850, 260}, {600, 850, 320}, kPaint) + box({-620, 700, 260}, {620, 900, 900}, kPaint, 40);
    body += (box({-600, -850, 260}, {-540, 850, 540}, kPaint) + box({-640, -880, 520}, {-520, 880, 570}, kGold, 10))
                .withMirror();
    body += box({-600, -850, 260}, {600, -790, 540}, kPaint) + box({-640, -880, 520}, {640, -760, 570}, kGold, 10);
    // On the front, below the rider's line of sight.
    const Mesh crest = ellipsoid({180, 120, 190}, 8, kBone).moved({0, 0, 180}) +
                       (ellipsoid({45, 30, 45}, 5, Surface(0xFF4010).glowing()).moved({70, 100, 200})).withMirror() +
                       (tube({{{130, 0, 300}, 40}, {{260, 0, 450}, 20}, {{230, 0, 600}, 0}}, 5, kGold)).withMirror();
    cast.add({"cartbase", chassis});
    cast.add({"cartbody", body});
    cast.add({"cartskul", crest});
    cast.figures.push_back({korva::figure::kCart,
                            "cart",
                            Rig({at("base", "", {}), at("body", "base", {}), at("crest", "body", {0, 910, 420})}),
                            {"cartbase", "cartbody", "cartskul"},
                            {},
                            {.pens = {{0, Color(0xB02020)}}}});
}

void addObstacles(Cast& cast) {
    using namespace korva::figure;
    Mesh barrier = box({-1300, -80, 0}, {1300, 80, 160}, kWood, 10);
    for (const double x : {-1100.0, 0.0, 1100.0}) barrier += box({x - 90, -90, 0}, {x + 90, 90, 1400}, kWood, 10);
    barrier += box({-1300, -80, 900}, {1300, 80, 1100}, kWood, 10) + box({-1250, -100, 450}, {1250, -80, 600}, kIron);
    cast.add({"barrier", barrier});
    cast.add({"plank", box({-600, -60, -80}, {600, 60, 80}, kWood, 10)});
    cast.add({"post", box({-90, -90, -600}, {90, 90, 600}, kWood, 10)});
    cast.figures.push_back(pieces(kBarrier, "barrier", {"barrier", "plank", "plank", "post", "post", "plank"},
                                  {{-600, 0, 1000}, {600, 0, 1000}, {-1100, 0, 700}, {1100, 0, 700}, {0, 0, 500}}));

    cast.add({"boulder", stone(1500, 1, kDarkStone)});
    cast.add({"rock1", stone(650, 2)});
    cast.add({"rock2", stone(500, 3, kDarkStone)});
    cast.add({"rock3", stone(380, 4)});
    cast.figures.push_back(pieces(kRock, "rock",
                                  {"boulder", "rock1", "rock1", "rock2", "rock2", "rock3", "rock3", "rock3"},
                                  {{-700, 300, 300},
                                   {600, -400, 300},
                                   {200, 800, 410},
                                   {-400, -700, 410},
                                   {900, 400, 540},
                                   {-900, -100, 540},
                                   {0, 0, 540}}));

    const Mesh sign = box({-60, -60, -1500}, {60, 60, 0}, kWood, 10) +
                      extrusion({{-500, -60}, {300, -60}, {300, -220}, {700, 80}, {300, 380}, {300, 220}, {-500, 220}},
                                -40, 40, Surface(0xC8A040))
                          .turned({.pitch = 90})
                          .moved({0, 0, 150});
    cast.add({"switch", sign});
    cast.figures.push_back({kSwitch, "switch", Rig({at("sign", "", {})}), {"switch"}});

    cast.add({"pileR", stone(700, 5) + stone(500, 6).moved({600, 200, 0}) + stone(450, 7).moved({200, -300, 500})});
    cast.add({"pileL", stone(700, 8, kDarkStone) + stone(550, 9).moved({-600, 100, 0}) +
                           stone(400, 10).moved({-200, 300, 500})});
    cast.figures.push_back(
        pieces(kRockPileRight, "piler", {"pileR", "rock2", "rock3"}, {{600, 200, 200}, {200, -300, 700}}));
    cast.figures.push_back(
        pieces(kRockPileLeft, "pilel", {"pileL", "rock2", "rock3"}, {{-600, 100, 200}, {-200, 300, 700}}));

    cast.add({"skbar", box({-1400, -80, 0}, {-1200, 80, 1800}, kWood) + box({1200, -80, 0}, {1400, 80, 1800}, kWood) +
                           box({-1400, -80, 1600}, {1400, 80, 1800}, kWood)});
    cast.add(
        {"skull", ellipsoid({160, 170, 180}, 8, kBone) +
                      (ellipsoid({40, 30, 40}, 5, Surface(0xFF4010).glowing()).moved({60, 150, 30})).withMirror()});
    cast.add({"ribs", tube({{{0, 0, 0}, 40}, {{0, 0, -700}, 40}}, 5, kBone) +
                          torus(200, 30, 8, 4, kBone).moved({0, 0, -250}) +
                          torus(170, 28, 8, 4, kBone).moved({0, 0, -450})});
    cast.figures.push_back(
        {kSkeletonBarrier,
         "skbar",
         Rig({at("frame", "", {}), at("skull1", "frame", {-600, 0, 1350}), at("skull2", "frame", {600, 0, 1350}),
              at("ribs1", "frame", {-600, 0, 1150}), at("ribs2", "frame", {600, 0, 1150})}),
         {"skbar", "skull", "skull", "ribs", "ribs"}});
}

// A curtain of falling water, lit from within, wider at its foot.
// The falling sheet wears the streaks that scroll down it (texanim.dbs).
Mesh sheetOfWater() {
    const Surface kWater = Surface::texture(korva::FallingWater - 1, 0xC0E0FF).glowing().twoSided();
    return sheet(
               6, 8,
               [](double u, double v) {
                   return Vec3{(u - 0.5) * (1600 + 800 * (1 - v)), 150 * std::sin(u * 9), v * 4000};
               },
               kWater) +
           sheet(
               6, 2,
               [](double u, double v) {
                   return Vec3{(u - 0.5) * 2600, 300 + v * 600, 20};
               },
               Surface(0xD0E8FF).glowing().twoSided());
}

void addTrackThings(Cast& cast) {
    using namespace korva::figure;
    const Surface kSand = Surface(0xF0C040).glowing(), kGlass = Surface(0x90C8FF);
    cast.add({"hourfram", cylinder(500, -700, -620, 8, kGold) + cylinder(500, 620, 700, 8, kGold) +
                              (box({-440, -40, -620}, {-400, 40, 620}, kGold)).withMirror()});
    cast.add({"hourglas",
              lathe({{0, -620}, {380, -560}, {300, -200}, {60, 0}, {300, 200}, {380, 560}, {0, 620}}, 10, kGlass) +
                  cone(250, -560, -250, 8, kSand)});
    cast.figures.push_back(
        {kBonusTime, "bonus", Rig({at("frame", "", {}), at("glass", "frame", {})}), {"hourfram", "hourglas"}});

    const Mesh arch = box({-1800, -400, 0}, {-1300, 400, 3000}, kDarkStone, 80) +
                      box({1300, -400, 0}, {1800, 400, 3000}, kDarkStone, 80) +
                      box({-1800, -400, 2700}, {1800, 400, 3300}, kDarkStone, 80);
    cast.add({"entry0", arch.roughened(0.03, 11)});
    cast.add({"entry1", (arch + stone(600, 12).moved({0, 0, 3600})).roughened(0.03, 13)});
    cast.add(
        {"entry2",
         (arch + stone(400, 14).moved({-1500, 0, 3400}) + stone(450, 15).moved({1500, 0, 3400})).roughened(0.03, 16)});
    cast.figures.push_back(pieces(kRockEntry, "rockntry", {"entry0", "entry1", "entry2"}, {{}, {}}));

    const auto web = [](bool torn) {
        Mesh strands;
        for (int spoke = 0; spoke < 8; ++spoke) {
            if (torn && spoke % 3 == 0) continue;
            const double angle = spoke * 45.0 * 3.14159265 / 180;
            const double reach = torn ? 500 : 1400;
            strands += tube({{{0, 0, 0}, 20}, {{std::cos(angle) * reach, 0, std::sin(angle) * reach}, 10}}, 3,
                            Surface(0xE8E8F0));
        }
        for (const double ring : {400.0, 800.0, 1200.0}) {
            if (torn && ring > 400) continue;
            strands += torus(ring, 14, 12, 3, Surface(0xE8E8F0)).turned({.pitch = 90});
        }
        return strands;
    };
    cast.add({"web", web(false)});
    cast.add({"webtorn", web(true)});
    cast.figures.push_back(pieces(kCobwebLeft, "cobwebl", {"web", "webtorn"}, {{}}));
    cast.figures.push_back(pieces(kCobwebRight, "cobwebr", {"web", "webtorn"}, {{}}));

    cast.add({"falls", sheetOfWater()});
    cast.figures.push_back({kWaterfall, "falls", Rig({at("water", "", {})}), {"falls"}});
    cast.add(
        {"buffer",
         box({-800, -200, 0}, {800, 200, 900}, kIron, 30) +
             (cylinder(180, 0, 400, 8, Surface(0xA02020)).turned({.pitch = 90}).moved({-500, 200, 600})).withMirror() +
             box({-900, -300, 0}, {900, -200, 300}, kWood)});
    cast.figures.push_back({kBuffer, "buffer", Rig({at("stop", "", {})}), {"buffer"}});
}

// What flies apart: bones, stones of two sizes, fur and the blue sparks of a burst.
void addDebris(Cast& cast) {
    using namespace korva::figure;
    cast.add({"bone", tube({{{0, 0, -200}, 45}, {{0, 0, -150}, 25}, {{0, 0, 150}, 25}, {{0, 0, 200}, 45}}, 5, kBone)});
    cast.add({"chip", stone(160, 20)});
    cast.add({"chip2", stone(110, 21, kDarkStone)});
    cast.add({"furbit", ellipsoid({120, 200, 90}, 6, Surface::pen(0, 0x8A8A90)).roughened(0.2, 22)});
    cast.add({"spark", cone(60, -120, 120, 4, Surface::pen(0, 0x2040FF).glowing())});
    const std::vector<Vec3> ring = {{300, 0, 100}, {-300, 0, 100}, {0, 300, 200}, {0, -300, 200}, {200, 200, 350}};
    cast.figures.push_back(pieces(kBones, "bones", {"bone", "bone", "skull", "bone", "chip", "bone"}, ring));
    cast.figures.push_back(pieces(kRubble, "rubble", {"rock3", "chip", "rock3", "chip", "chip2", "rock3"}, ring));
    cast.figures.push_back(pieces(kStoneChips, "chips", {"chip", "chip2", "chip", "chip2", "chip", "chip2"}, ring));
    cast.figures.push_back(
        pieces(kWolfBits, "wolfbits", {"furbit", "bone", "furbit", "bone"}, {ring[0], ring[1], ring[2]}));
    Figure sparks = pieces(kSparks, "sparks", {"spark", "spark", "spark", "spark", "spark", "spark"}, ring);
    sparks.look.pens = {{0, Color(0x000AFF)}};
    cast.figures.push_back(std::move(sparks));
}

// The pick-ups are sprites: their parts name the first picture of each.
void addPictures(Cast& cast) {
    using namespace korva;
    cast.figures.push_back({figure::kPowerUps,
                            "powerups",
                            Rig({at("gun", "", {}), at("time", "gun", {}), at("shield", "gun", {})}),
                            {},
                            {Bitmap::PowerGunFirst, Bitmap::PowerTimeFirst, Bitmap::PowerShieldFirst}});
    cast.figures.push_back({figure::kKorva, "korva", Rig({at("crest", "", {})}), {}, {Bitmap::KorvaFirst}});
}

void addStillPoses(Cast& cast) {
    using namespace korva;
    cast.motions.push_back({anim::kRockBreaking, "rockbrk", figure::kRock, Clip::once(1, {{0, {}}}), 1});
    cast.motions.push_back({anim::kRockPileRight, "piler", figure::kRockPileRight, Clip::once(2, {{0, {}}}), 1});
    cast.motions.push_back({anim::kRockPileLeft, "pilel", figure::kRockPileLeft, Clip::once(2, {{0, {}}}), 1});
    cast.motions.push_back({anim::kRockEntry, "rockntry", figure::kRockEntry, Clip::once(1, {{0, {}}}), 1});
    const Pose swing = {{"skull1", {.turn = 20, .roll = 10}},
                        {"skull2", {.turn = -15}},
                        {"ribs1", {.roll = 12}},
                        {"ribs2", {.roll = -10}}};
    cast.motions.push_back(
        {anim::kSkeletonBarrier, "skbar", figure::kSkeletonBarrier, Clip::loop(8, {{0, swing}, {4, swing * -1}}), 6});
    cast.motions.push_back({anim::kBonusTime, "bonus", figure::kBonusTime,
                            Clip::once(16, {{0, {{"frame", {.turn = 0}}}}, {15, {{"frame", {.turn = 337.5}}}}}), 12});
}

}  // namespace

// One unit long along +y, from the gun to where the shot ends once the game has stretched it, and a rod across
// that the game widens fourfold: 80 units thick in all. It glows in the pen that the gun gives each shot.
Mesh beamModel() {
    constexpr double kLength = 1, kRadius = 10;
    const Mesh rod = cylinder(kRadius, 0, kLength, 6, Surface::pen(0).glowing()).turned({.pitch = -90});
    const Bounds bounds = rod.bounds();
    require(std::abs(bounds.low.y) < 1e-6 && std::abs(bounds.high.y - kLength) < 1e-6, "beam", "not along +y");
    return rod;
}

void addThings(Cast& cast) {
    addCart(cast);
    addObstacles(cast);
    addTrackThings(cast);
    addDebris(cast);
    addPictures(cast);
    addStillPoses(cast);
}

}  // namespace figures
