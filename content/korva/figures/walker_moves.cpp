// How the two-legged figures move. A limb that hangs down swings forward with pitch and to the right with roll;
// a knee bends with negative pitch and an elbow with positive.
#include "content/korva/figures/bodies.h"
#include "content/korva/figures/cast.h"
#include "games/KORVA/defs/figures.h"

namespace figures {

using namespace kit;

namespace {

using Lift = std::function<Vec3(double)>;

// From one height to another between two frames, level before and after.
Lift rising(double from, double to, double start, double end) {
    return [=](double frame) {
        const double t = std::clamp((frame - start) / (end - start), 0.0, 1.0);
        return Vec3{0, 0, from + (to - from) * t * t * (3 - 2 * t)};
    };
}

// The ghouls' stoop, arms out before them.
const Pose kStoop =
    Pose{{"chest", {.pitch = -25}},       {"head", {.pitch = 25}},       {"arm.left", {.pitch = 45, .roll = -10}},
         {"forearm.left", {.pitch = 35}}, {"thigh.left", {.pitch = 20}}, {"shin.left", {.pitch = -30}}}
        .withMirror();

void addSkeleton(Cast& cast) {
    const Pose armsUp = Pose{{"arm.left", {.pitch = 20, .roll = -140}}, {"forearm.left", {.roll = -30}}}.withMirror();
    const Pose kick = armsUp.with({{"hips", {.turn = 15}},
                                   {"head", {.roll = 18}},
                                   {"thigh.left", {.pitch = 55}},
                                   {"shin.left", {.pitch = -15}},
                                   {"thigh.right", {.pitch = -10}}});
    const Pose crouch = Pose{
        {"arm.left", {.pitch = 30, .roll = -60}},
        {"forearm.left", {.pitch = 70}},
        {"thigh.left", {.pitch = 30}},
        {"shin.left", {.pitch = -55}},
        {"head",
         {.pitch = -10}}}.withMirror();
    cast.motions.push_back({korva::anim::kSkeletonDance, "skeldanc", korva::figure::kSkeleton,
                            Clip::loop(16, {{0, kick}, {4, crouch}, {8, kick.mirrored()}, {12, crouch}}), 10});
}

void addGhoul(Cast& cast, int figure, int death, const char* deathName) {
    using namespace korva::anim;
    const double hip = kGhoulBody.hip;
    const Pose reach =
        kStoop.with(Pose{{"arm.left", {.pitch = 160, .roll = -20}}, {"forearm.left", {.pitch = 10}}}.withMirror());
    if (figure == korva::figure::kGhoul) {
        cast.motions.push_back({kGhoulRise, "ghlrise", figure, Clip::once(20, {{0, reach}, {12, reach}, {19, kStoop}}),
                                10, rising(-hip - 1900, hip, 0, 15)});
        const Pose back =
            kStoop.with({{"arm.right", {.pitch = -50, .roll = 60}}, {"chest", {.turn = 30, .pitch = -20}}});
        const Pose swipe = kStoop.with({{"arm.right", {.pitch = 110, .roll = -40}},
                                        {"forearm.right", {.pitch = 20}},
                                        {"chest", {.turn = -35, .pitch = -35}}});
        cast.motions.push_back({kGhoulSwipe, "ghlswipe", figure,
                                Clip::once(18, {{0, kStoop}, {7, back}, {kGhoulSwipeLands, swipe}, {17, kStoop}}), 12,
                                raised(hip)});
        const Pose overhead = kStoop.with(
            Pose{{"arm.left", {.pitch = 175}}, {"forearm.left", {.pitch = 30}}, {"chest", {.pitch = 10}}}.withMirror());
        const Pose slam = kStoop.with(
            Pose{{"arm.left", {.pitch = 70}}, {"forearm.left", {.pitch = 0}}, {"chest", {.pitch = -50}}}.withMirror());
        cast.motions.push_back({kGhoulPounce, "ghlpnce", figure,
                                Clip::once(20, {{0, kStoop}, {9, overhead}, {kGhoulPounceLands, slam}, {19, kStoop}}),
                                12, raised(hip)});
    }
    const Pose reel = kStoop.with({{"chest", {.pitch = 35}},
                                   {"head", {.pitch = 40}},
                                   {"arm.left", {.pitch = 20, .roll = -70}},
                                   {"arm.right", {.pitch = 20, .roll = 70}}});
    const Pose slump = Pose{{"chest", {.pitch = -70}},
                            {"head", {.pitch = -30}},
                            {"thigh.left", {.pitch = 90}},
                            {"shin.left", {.pitch = -130}},
                            {"arm.left", {.pitch = 10, .roll = -20}}}
                           .withMirror();
    const Pose spin = slump.with({{"hips", {.turn = death == kWraithDeath ? 300.0 : 20.0}}});
    cast.motions.push_back({death, deathName, figure, Clip::once(30, {{0, kStoop}, {8, reel}, {20, slump}, {29, spin}}),
                            12, rising(hip, -hip * 1.6, 10, 29)});
}

void addRockman(Cast& cast) {
    const Pose stance = Pose{
        {"arm.left", {.pitch = 15, .roll = -25}},
        {"forearm.left", {.pitch = 30}},
        {"thigh.left", {.pitch = 10, .roll = -8}},
        {"shin.left",
         {.pitch = -15}}}.withMirror();
    const Pose windUp = stance.with({{"chest", {.turn = -35, .pitch = 15}},
                                     {"arm.right", {.pitch = -120, .roll = 20}},
                                     {"forearm.right", {.pitch = 40}},
                                     {"arm.left", {.pitch = 60, .roll = -20}}});
    const Pose high = windUp.with({{"arm.right", {.pitch = -190, .roll = 10}}, {"forearm.right", {.pitch = 20}}});
    const Pose release = stance.with({{"chest", {.turn = 25, .pitch = -25}},
                                      {"arm.right", {.pitch = 95, .roll = -10}},
                                      {"forearm.right", {.pitch = 5}},
                                      {"thigh.right", {.pitch = -20}}});
    cast.motions.push_back(
        {korva::anim::kRockmanThrow, "rmthrow", korva::figure::kRockman,
         Clip::once(28, {{0, stance}, {9, windUp}, {16, high}, {korva::anim::kRockmanLetsGo, release}, {27, stance}}),
         12, raised(kRockBody.hip)});
}

void addDevil(Cast& cast) {
    using namespace korva::anim;
    const double hip = kDevilBody.hip;
    const int devil = korva::figure::kDevil;
    const Pose taunt = Pose{
        {"arm.left", {.pitch = 30, .roll = -110}},
        {"forearm.left", {.pitch = 80}},
        {"thigh.left", {.pitch = 25, .roll = -15}},
        {"shin.left", {.pitch = -40}},
        {"tail",
         {.pitch = 20}}}.withMirror();
    const Pose sway =
        taunt.with({{"hips", {.turn = 25}}, {"chest", {.roll = 15}}, {"head", {.roll = -20}}, {"tail", {.turn = 40}}});
    cast.motions.push_back(
        {kDevilDance, "dvldance", devil, Clip::loop(16, {{0, sway}, {8, sway.mirrored()}}), 10, raised(hip)});
    const Pose tuck = taunt.with(Pose{{"thigh.left", {.pitch = 80}}, {"shin.left", {.pitch = -110}}}.withMirror());
    cast.motions.push_back({kDevilHop, "dvlhop", devil,
                            Clip::once(16, {{0, taunt}, {5, tuck}, {11, taunt}, {15, taunt}}), 10, [hip](double frame) {
                                return Vec3{0, 0, hip + 700 * std::sin(std::clamp(frame / 12, 0.0, 1.0) * 3.14159)};
                            }});
    cast.motions.push_back({kDevilSpin, "dvlspin", devil,
                            Clip::once(16, {{0, taunt.with({{"hips", {.turn = 0}}})},
                                            {8, taunt.with({{"hips", {.turn = 180}}})},
                                            {15, taunt.with({{"hips", {.turn = 360}}})}}),
                            10, raised(hip)});
    const Pose raise = taunt.with({{"arm.right", {.pitch = 160, .roll = 30}},
                                   {"forearm.right", {.pitch = 40}},
                                   {"chest", {.turn = -20, .pitch = 15}}});
    const Pose slash = taunt.with({{"arm.right", {.pitch = 40, .roll = -50}},
                                   {"forearm.right", {.pitch = 10}},
                                   {"chest", {.turn = 30, .pitch = -30}}});
    cast.motions.push_back({kDevilSlash, "dvlslash", devil,
                            Clip::once(16, {{0, taunt}, {6, raise}, {kDevilSlashLands, slash}, {15, taunt}}), 10,
                            raised(hip)});
    const Pose fallen =
        Pose{{"chest", {.pitch = 75}},      {"head", {.pitch = 40}},       {"arm.left", {.pitch = -40, .roll = -90}},
             {"thigh.left", {.pitch = 80}}, {"shin.left", {.pitch = -20}}, {"tail", {.pitch = -30}}}
            .withMirror();
    cast.motions.push_back({kDevilDeath, "dvldeath", devil, Clip::once(20, {{0, taunt}, {6, raise}, {19, fallen}}), 10,
                            rising(hip, hip * 0.2, 4, 19)});
}

void addWeeman(Cast& cast) {
    using namespace korva::anim;
    const int weeman = korva::figure::kWeeman;
    const Pose seated = Pose{
        {"thigh.left", {.pitch = 90}},
        {"shin.left", {.pitch = -90}},
        {"arm.left", {.pitch = 45, .roll = -10}},
        {"forearm.left",
         {.pitch = 50}}}.withMirror();
    const Pose lookLeft = seated.with({{"head", {.turn = 45}}, {"chest", {.turn = 10}}});
    cast.motions.push_back(
        {kWeemanWatch, "weewatch", weeman, Clip::loop(20, {{0, lookLeft}, {10, lookLeft.mirrored()}}), 6});
    const Pose duck = seated.with(Pose{
        {"chest", {.pitch = -60}},
        {"head", {.pitch = -25}},
        {"arm.left", {.pitch = 150, .roll = 20}},
        {"forearm.left",
         {.pitch = 70}}}.withMirror());
    cast.motions.push_back({kWeemanDuck, "weeduck", weeman, Clip::once(12, {{0, seated}, {11, duck}}), 20});
    const Pose left =
        seated.with({{"chest", {.roll = -28}}, {"head", {.roll = -12}}, {"arm.right", {.pitch = 90, .roll = 30}}});
    cast.motions.push_back({kWeemanLeanLeft, "weeleft", weeman, Clip::once(12, {{0, seated}, {11, left}}), 20});
    cast.motions.push_back(
        {kWeemanLeanRight, "weeright", weeman, Clip::once(12, {{0, seated}, {11, left.mirrored()}}), 20});
    const Pose whee = seated.with(Pose{
        {"chest", {.pitch = 30}},
        {"head", {.pitch = 20}},
        {"arm.left", {.pitch = 150, .roll = -30}},
        {"forearm.left",
         {.pitch = 10}}}.withMirror());
    cast.motions.push_back(
        {kWeemanLeanBack, "weeback", weeman, Clip::once(12, {{0, seated}, {5, whee}, {11, seated}}), 12});
    const Pose hunch = seated.with({{"chest", {.pitch = -35}}, {"head", {.pitch = 25}}});
    cast.motions.push_back({kWeemanLeanForward, "weefwd", weeman, Clip::once(12, {{0, seated}, {11, hunch}}), 16});
}

}  // namespace

void addWalkerMotions(Cast& cast) {
    addSkeleton(cast);
    addGhoul(cast, korva::figure::kGhoul, korva::anim::kGhoulDeath, "ghldeath");
    addGhoul(cast, korva::figure::kWraith, korva::anim::kWraithDeath, "wradeath");
    addRockman(cast);
    addDevil(cast);
    addWeeman(cast);
}

}  // namespace figures
