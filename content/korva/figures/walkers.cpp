// The figures that stand on two legs: the dancing skeleton, the two ghouls that rise from the ground, the rockman,
// the devil, and the weeman who rides in a cart. One rig of thirteen parts serves them all, with parts added where a
// figure carries more: the rock in the rockman's hand, the devil's tail and horns.
#include "content/kit/mesh/solids.h"
#include "content/korva/figures/bodies.h"
#include "content/korva/figures/cast.h"
#include "games/KORVA/defs/figures.h"

namespace figures {

using namespace kit;

namespace {

constexpr int kLimbSides = 6;

std::vector<Bone> bonesOf(const Body& b) {
    return {
        {"hips", "", {}, {}},
        {"chest", "hips", {0, 0, b.spine * 0.15}, {}},
        {"head", "chest", {0, 0, b.spine * 0.85}, {}},
        {"arm.left", "chest", {-b.shoulder, 0, b.spine * 0.75}, {}},
        {"forearm.left", "arm.left", {0, 0, -b.upperArm}, {}},
        {"hand.left", "forearm.left", {0, 0, -b.foreArm}, {}},
        {"arm.right", "chest", {b.shoulder, 0, b.spine * 0.75}, {}},
        {"forearm.right", "arm.right", {0, 0, -b.upperArm}, {}},
        {"hand.right", "forearm.right", {0, 0, -b.foreArm}, {}},
        {"thigh.left", "hips", {-b.hipWidth, 0, 0}, {}},
        {"shin.left", "thigh.left", {0, 0, -b.thigh}, {}},
        {"thigh.right", "hips", {b.hipWidth, 0, 0}, {}},
        {"shin.right", "thigh.right", {0, 0, -b.thigh}, {}},
    };
}

// The models of the thirteen parts, by the figure's prefix: both sides share each limb.
std::vector<std::string> modelsOf(const std::string& prefix) {
    const auto m = [&](const char* part) { return prefix + part; };
    return {m("hip"),  m("chst"), m("head"), m("arm"),  m("farm"), m("hand"), m("arm"),
            m("farm"), m("hand"), m("thi"),  m("shin"), m("thi"),  m("shin")};
}

Mesh limb(double length, double top, double bottom, const Surface& surface) {
    return tube({{{0, 0, 0}, top}, {{0, 0, -length * 0.5}, (top + bottom) * 0.55}, {{0, 0, -length}, bottom}},
                kLimbSides, surface);
}

// A long bone: a shaft between two knuckles.
Mesh bone(double length, double thickness, const Surface& surface) {
    return tube({{{0, 0, 0}, thickness * 1.6},
                 {{0, 0, -length * 0.12}, thickness},
                 {{0, 0, -length * 0.88}, thickness},
                 {{0, 0, -length}, thickness * 1.5}},
                kLimbSides, surface);
}

Mesh foot(double length, double height, const Surface& surface, double below) {
    return box({-height * 0.6, -length * 0.25, -below - height}, {height * 0.6, length * 0.75, -below}, surface, 20);
}

void addModels(Cast& cast, const std::string& prefix, std::initializer_list<Mesh> meshes) {
    static constexpr const char* kParts[] = {"hip", "chst", "head", "arm", "farm", "hand", "thi", "shin"};
    int index = 0;
    for (const Mesh& mesh : meshes) cast.add({prefix + kParts[index++], mesh});
}

// Dry bone, yellowed, with eyes that glow.
void addSkeletonModels(Cast& cast, const Body& b) {
    const Surface kBone = 0xD9CFAE, kDark = 0x201810;
    const Mesh ribs = [&] {
        Mesh cage = tube({{{0, 0, 0}, 40}, {{0, 0, b.spine * 0.85}, 40}}, kLimbSides, kBone);
        for (int rib = 0; rib < 4; ++rib)
            cage += torus(150 - rib * 12, 22, 10, 4, kBone)
                        .scaled({1, 0.7, 1})
                        .moved({0, 25, b.spine * (0.3 + 0.13 * rib)});
        return cage;
    }();
    const Mesh skull = ellipsoid({110, 125, 130}, 10, kBone).moved({0, 10, 150}) +
                       box({-70, 60, 20}, {70, 140, 80}, kBone, 15) +
                       (ellipsoid({30, 20, 30}, 6, Surface(0xFF5010).glowing()).moved({45, 115, 160})).withMirror() +
                       box({-20, 125, 90}, {20, 135, 130}, kDark);
    addModels(cast, b.prefix,
              {ellipsoid({140, 90, 70}, 8, kBone), ribs, skull, bone(b.upperArm, 22, kBone), bone(b.foreArm, 18, kBone),
               box({-35, -10, -150}, {35, 30, 0}, kBone, 10), bone(b.thigh, 28, kBone),
               bone(b.shin, 24, kBone) + foot(220, 50, kBone, b.shin)});
}

// Grey-green flesh under black rags: long arms, a stoop and claws.
void addGhoulModels(Cast& cast, const Body& b, Color skin, Color rag) {
    const Surface kSkin = skin, kRag = rag, kEye = Surface(0xC8FF40).glowing();
    const Mesh chest =
        tube({{{0, 0, 0}, 170}, {{0, 60, b.spine * 0.5}, 210}, {{0, 120, b.spine * 0.85}, 150}}, 8, kRag);
    const Mesh head = ellipsoid({95, 120, 115}, 8, kSkin).moved({0, 70, 110}) +
                      (ellipsoid({22, 15, 18}, 5, kEye).moved({40, 175, 130})).withMirror() +
                      cone(150, 60, 330, 8, kRag).moved({0, 20, 0});
    const Mesh claw = [&] {
        Mesh hand = ellipsoid({55, 35, 70}, 6, kSkin).moved({0, 0, -60});
        for (int finger = -1; finger <= 1; ++finger)
            hand += tube({{{finger * 30.0, 10, -100}, 14}, {{finger * 35.0, 60, -230}, 0}}, 4, Surface(0x302820));
        return hand;
    }();
    addModels(cast, b.prefix,
              {ellipsoid({160, 110, 120}, 8, kRag), chest, head, limb(b.upperArm, 55, 42, kSkin),
               limb(b.foreArm, 42, 30, kSkin), claw, limb(b.thigh, 80, 55, kRag),
               limb(b.shin, 55, 40, kSkin) + foot(260, 60, kSkin, b.shin)});
}

// Heaped boulders, with a crack of fire for a face.
void addRockmanModels(Cast& cast, const Body& b) {
    const Surface kStone = 0x787068, kDark = 0x4E4842, kFire = Surface(0xFF7A20).glowing();
    const auto boulder = [&](Vec3 radii, Vec3 at, std::uint64_t seed, const Surface& surface) {
        return ellipsoid(radii, 7, surface).roughened(0.12, seed).moved(at);
    };
    const Mesh head = boulder({190, 170, 170}, {0, 20, 170}, 2, kStone) + box({-90, 150, 170}, {90, 200, 200}, kFire) +
                      (box({-80, 150, 230}, {-30, 200, 260}, kFire)) + box({30, 150, 230}, {80, 200, 260}, kFire);
    addModels(
        cast, b.prefix,
        {boulder({260, 190, 170}, {}, 1, kDark), boulder({330, 240, b.spine * 0.5}, {0, 0, b.spine * 0.45}, 3, kStone),
         head, boulder({120, 120, b.upperArm * 0.55}, {0, 0, -b.upperArm * 0.5}, 4, kStone),
         boulder({110, 110, b.foreArm * 0.55}, {0, 0, -b.foreArm * 0.5}, 5, kDark),
         boulder({130, 110, 110}, {0, 0, -90}, 6, kStone),
         boulder({150, 150, b.thigh * 0.55}, {0, 0, -b.thigh * 0.5}, 7, kDark),
         boulder({140, 170, b.shin * 0.6}, {0, 40, -b.shin * 0.55}, 8, kStone)});
    cast.add({std::string(b.prefix) + "lump", boulder({210, 160, 150}, {0, -40, 80}, 9, kDark)});
    cast.add({std::string(b.prefix) + "rock", boulder({170, 160, 150}, {0, 0, -130}, 10, Surface(0x8A8278))});
}

// Red hide, black hooves, a barbed tail and two horns.
void addDevilModels(Cast& cast, const Body& b) {
    const Surface kHide = 0xA8241C, kDark = 0x2A1010, kEye = Surface(0xFFE040).glowing();
    const Mesh chest = tube({{{0, 0, 0}, 150}, {{0, 10, b.spine * 0.55}, 220}, {{0, 0, b.spine * 0.9}, 170}}, 8, kHide);
    const Mesh head = ellipsoid({110, 120, 140}, 8, kHide).moved({0, 20, 140}) +
                      cone(60, 0, -120, 6, kHide).moved({0, 80, 30}) +
                      (ellipsoid({24, 14, 16}, 5, kEye).moved({45, 125, 170})).withMirror();
    addModels(cast, b.prefix,
              {ellipsoid({150, 110, 110}, 8, kDark), chest, head, limb(b.upperArm, 70, 55, kHide),
               limb(b.foreArm, 55, 45, kHide), ellipsoid({50, 40, 80}, 6, kHide).moved({0, 0, -70}),
               limb(b.thigh, 90, 60, kDark), limb(b.shin, 60, 40, kHide) + foot(160, 90, kDark, b.shin)});
    cast.add({std::string(b.prefix) + "tail",
              tube({{{0, 0, 0}, 40}, {{0, -400, -150}, 25}, {{0, -700, 100}, 12}, {{0, -800, 250}, 0}}, 5, kHide) +
                  cone(70, 0, 160, 4, kDark).moved({0, -800, 250})});
    cast.add(
        {std::string(b.prefix) + "horn",
         (tube({{{60, 0, 0}, 35}, {{150, 0, 120}, 20}, {{170, -40, 260}, 0}}, 5, Surface(0x1A1412))).withMirror()});
}

// A small rider in a blue tunic and an iron cap, seated.
void addWeemanModels(Cast& cast, const Body& b) {
    const Surface kTunic = 0x2A4C9A, kSkin = 0xE2B48C, kIron = 0x8C8C96, kBoot = 0x3A2618;
    const Mesh head = ellipsoid({90, 95, 105}, 8, kSkin).moved({0, 0, 110}) +
                      ellipsoid({100, 105, 60}, 8, kIron).moved({0, 0, 170}) +
                      cone(40, 0, 40, 6, kSkin).moved({0, 90, 100});
    addModels(cast, b.prefix,
              {ellipsoid({130, 100, 80}, 8, kTunic),
               tube({{{0, 0, 0}, 130}, {{0, 0, b.spine * 0.6}, 150}, {{0, 0, b.spine * 0.9}, 110}}, 8, kTunic), head,
               limb(b.upperArm, 45, 38, kTunic), limb(b.foreArm, 38, 32, kTunic),
               ellipsoid({40, 30, 50}, 6, kSkin).moved({0, 0, -45}), limb(b.thigh, 60, 48, kTunic),
               limb(b.shin, 45, 38, kBoot) + foot(170, 60, kBoot, b.shin)});
}

Figure figureOf(int number, const std::string& name, const Body& body, std::vector<Bone> extras = {},
                std::vector<std::string> extraModels = {}) {
    std::vector<Bone> bones = bonesOf(body);
    std::ranges::move(extras, std::back_inserter(bones));
    std::vector<std::string> models = modelsOf(body.prefix);
    std::ranges::move(extraModels, std::back_inserter(models));
    return {number, name, Rig(std::move(bones)), std::move(models)};
}

}  // namespace

void addWalkers(Cast& cast) {
    namespace figure = korva::figure;
    addSkeletonModels(cast, kBoneBody);
    addGhoulModels(cast, kGhoulBody, 0x6C8458, 0x2E2A24);
    addGhoulModels(cast, kWraithBody, 0x9AA0B0, 0x241E34);
    addRockmanModels(cast, kRockBody);
    addDevilModels(cast, kDevilBody);
    addWeemanModels(cast, kRiderBody);
    cast.figures.push_back(figureOf(figure::kSkeleton, "skeleton", kBoneBody));
    cast.figures.push_back(figureOf(figure::kGhoul, "ghoul", kGhoulBody));
    cast.figures.push_back(figureOf(figure::kWraith, "wraith", kWraithBody));
    cast.figures.push_back(figureOf(figure::kRockman, "rockman", kRockBody,
                                    {{"lump", "chest", {0, -60, 500}, {}}, {"rock", "hand.right", {0, 60, -60}, {}}},
                                    {"rmanlump", "rmanrock"}));
    cast.figures.push_back(figureOf(figure::kDevil, "devil", kDevilBody,
                                    {{"tail", "hips", {0, -110, 0}, {}}, {"horns", "head", {0, 30, 200}, {}}},
                                    {"dvltail", "dvlhorn"}));
    cast.figures.push_back(figureOf(figure::kWeeman, "weeman", kRiderBody));
}

}  // namespace figures
