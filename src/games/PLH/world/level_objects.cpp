#include "games/PLH/world/level_objects.h"

#include <numbers>

#include "games/PLH/core/fatal.h"
#include "games/PLH/core/messages.h"
#include "games/PLH/world/placement.h"

namespace plh {
namespace {

constexpr FLOAT32 kAgainstWall = 2490;  // from the cell's centre to a wall's face
constexpr FLOAT32 kTargetHeight = 1500;
constexpr FLOAT32 kBigDollarHeight = 1350;
constexpr FLOAT32 kCoinHeight = 280;
constexpr FLOAT32 kPipeEndHeight = 350;
constexpr FLOAT32 kLaserHeight = 2000;
constexpr FLOAT32 kCameraCorner = 1500;
constexpr FLOAT32 kHipHeight = 1460;
constexpr INT32 kObjectBias = 1;
constexpr INT32 kVaultBias = 5;
constexpr INT32 kBigDollarBias = 4;
constexpr INT32 kBodyBias = 5;

struct TargetLook {
    std::string_view model, name;
    Rgb pen;
};
constexpr std::array<TargetLook, 6> kTargetLooks{{
    {"target01", "Target 1", {200, 0, 0}},
    {"target02", "Target 2", {200, 200, 0}},
    {"target03", "Target 3", {0, 0, 200}},
    {"target04", "Target 4", {0, 200, 0}},
    {"target06", "Target 6", {255, 255, 255}},
    {"target05", "Target 5", {200, 200, 10}},
}};

FLOAT32 headingOf(int facing) { return -FLOAT32(facing) * std::numbers::pi_v<FLOAT32> * 0.5f; }

template <int N>
bool roomIn(const ModelList<N>& list, const char* what) {
    if (list.count < N) return true;
    DebugPrint("Too many %s..\n", what);
    return false;
}

}  // namespace

int ObjectBuild::place(std::string_view model, std::string_view name, QRCVEC at, int turns, INT32 bias) {
    return PlaceModel(world, {model, name, at, turns, section(), bias});
}

int ObjectBuild::placeStatic(std::string_view model, std::string_view name, QRCVEC at, int turns, INT32 bias) {
    const int entry = place(model, name, at, turns, bias);
    if (entry != kNoEntry) AddStaticModel(world, StaticObject, entry, record.gx, record.gy);
    return entry;
}

void BuildTarget(ObjectBuild& build) {
    const int kind = build.record.subtype;
    if (kind < RedTarget || kind > SpecialTarget) return;
    if (!roomIn(build.world.TargetList, "targets")) return;
    const TargetLook& look = kTargetLooks[kind];
    const bool vault = kind == SpecialTarget;
    const QRCVEC centre{build.x(), build.y(), build.storey()};
    const QRCVEC at = vault ? centre : stepped(centre + QRCVEC{0, 0, kTargetHeight}, build.facing(), kAgainstWall);
    const int model = build.place(look.model, look.name, at, build.facing(), vault ? kVaultBias : kObjectBias);
    if (model == kNoEntry) return;
    SetPlacedPen(build.world, model, look.pen);
    // TODO(hit objects): CreateHitObject(kind 1, subtype, model, gx, gy, h, d), which files it in its colour's slots.
    build.world.TargetList.add(model);
    if (!vault) return;
    const int dollar =
        build.placeStatic("dollar", "BigDollar", centre + QRCVEC{0, 0, kBigDollarHeight}, 0, kBigDollarBias);
    if (dollar != kNoEntry) build.world.BigDollarModels.add(dollar);
    build.world.VaultCellX = build.record.gx * kCellSize;
    build.world.VaultCellY = build.record.gy * kCellSize;
}

void BuildEnemy(ObjectBuild& build) {
    struct Part {
        std::string_view model, name;
    };
    struct Enemy {
        EnemyKind kind;
        FLOAT32 height;
        std::array<Part, 6> parts;
    };
    static constexpr std::array<Enemy, 4> kEnemies{{
        {Mech,
         1700,
         {{{"mechbody", "MechBody"},
           {"mechlegs", "MechLegs"},
           {"mechraup", "MechRaUp"},
           {"mechralo", "MechRaLo"},
           {"mechlaup", "MechLaUp"},
           {"mechlalo", "MechLaLo"}}}},
        {FlyBoy, 2080, {{{"droid2", "FlyBoy"}}}},
        {Spinner, 400, {{{"batbod", "Spin Bod"}, {"batra", "Spin MS"}, {"batla", "Spin LS"}, {"batrw", "Spin RS"}}}},
        {Bat, 1000, {{{"robod", "bat body"}, {"rthrust", "bat right uarm"}, {"lthrust", "bat left larm"}}}},
    }};
    GAMEDATA& game = build.game;
    if (game.BodyCount >= kBodies) {
        DebugPrint("MORE BODIES NEEDED !!!!\n");
        return;
    }
    const Enemy* enemy = &kEnemies[0];
    for (const Enemy& known : kEnemies)
        if (known.kind == build.record.subtype) enemy = &known;
    if (!isEnemyKind(build.record.subtype)) StartupLog("Crap entity\n");
    const int body = game.BodyCount++;
    World& world = build.world;
    if (world.EnemyCount < kMostEnemies) {
        world.EnemyBodies[world.EnemyCount++] = INT16(body);
    } else {
        LogMessage("More enemies than Body pointers!!");
    }
    const QRCVEC at{build.x(), build.y(), build.storey() + enemy->height};
    for (const Part& part : enemy->parts) {
        if (!part.model.empty()) build.place(part.model, part.name, at, build.facing(), kBodyBias);
    }
    game.BodyGridX[body] = build.record.gx;
    game.BodyGridY[body] = build.record.gy;
    // TODO(bodies): the body's PartModels, Heading headingOf(d), BodyPos, Speed 4000, BodyClass and InitBody;
    // TODO(hit objects): CreateHitObject(kind 2); TODO(enemies): Create_Entity(subtype, body, MainModel).
}

void BuildPlayer(ObjectBuild& build) {
    static constexpr std::array<std::array<std::string_view, 2>, 15> kParts{{
        {"phips", "Player Hips  "},
        {"pchest01", "Player Chest "},
        {"head01", "Player Head  "},
        {"prarmu", "Player RArm U"},
        {"prarml", "Player RArm L"},
        {"prhand", "Player RHand "},
        {"plarmu", "Player LArm U"},
        {"plarml", "Player LArm L"},
        {"plhand", "Player LHand "},
        {"prthigh", "Player RThigh"},
        {"prshin", "Player RShin "},
        {"prfoot", "Player RFoot "},
        {"plthigh", "Player LThigh"},
        {"plshin", "Player LShin "},
        {"plfoot", "Player LFoot "},
    }};
    static constexpr std::array<std::string_view, 4> kHeads{"head01", "head02", "head03", "head04"};
    const int seat = build.record.subtype;
    if (seat < 0 || seat >= kSeats) FatalExitNow("Invalid Player Number");
    GAMEDATA& game = build.game;
    FLOAT32 heading = headingOf(build.facing());
    if (heading < 0) heading += 2 * std::numbers::pi_v<FLOAT32>;
    build.world.StartHeading[seat] = heading;
    const int character = game.Select[seat].Character & 3;
    const QRCVEC at{build.x(), build.y(), kHipHeight};
    constexpr int kHeadPart = 2;
    for (int part = 0; part < static_cast<int>(kParts.size()); ++part) {
        const auto [model, name] = kParts[part];
        build.place(part == kHeadPart ? kHeads[character] : model, name, at, build.facing(), kBodyBias);
    }
    game.BodyGridX[seat] = build.record.gx;
    game.BodyGridY[seat] = build.record.gy;
    // TODO(bodies): the seat's body: its PartModels with the seat's colours, Heading (an active seat's from its view,
    // BodyHeadingFromView), BodyPos, Speed 4000, InitBody, and an absent seat played by the computer (Create_Entity).
    // TODO(hit objects): CreateHitObject(kind 3, 0, seat, gx, gy, h, d).
}

}  // namespace plh

namespace plh {
namespace {

void buildArrow(ObjectBuild& build) {
    static constexpr std::array<std::array<std::string_view, 2>, 4> kArrows{
        {{"arrow01", "Red arrow"}, {"arrow02", "Yellow arrow"}, {"arrow03", "Blue arrow"}, {"arrow04", "Green arrow"}}};
    if (!roomIn(build.world.ArrowModels, "arrows")) return;
    const auto [model, name] = kArrows[build.record.subtype];
    const int entry = build.placeStatic(model, name, {build.x(), build.y(), 0}, build.facing(), kObjectBias);
    if (entry != kNoEntry) build.world.ArrowModels.add(entry);
}

void buildCamera(ObjectBuild& build) {
    static constexpr std::array<std::array<FLOAT32, 2>, 4> kCorners{{{-kCameraCorner, kCameraCorner},
                                                                     {kCameraCorner, kCameraCorner},
                                                                     {kCameraCorner, -kCameraCorner},
                                                                     {-kCameraCorner, -kCameraCorner}}};
    World& world = build.world;
    if (!roomIn(world.CameraModels, "cameras")) return;
    const auto [dx, dy] = kCorners[build.facing()];
    const QRCVEC at{build.x() + dx, build.y() + dy, FLOAT32(build.record.height * kStoreyHeight)};
    const int entry = build.place("camera", "Camera", at, build.facing(), kObjectBias);
    if (entry == kNoEntry) return;
    world.CameraFacing[world.CameraModels.count] = UINT8(build.facing());
    world.CameraModels.add(entry);
}

void buildBalloon(ObjectBuild& build) {
    World& world = build.world;
    if (!roomIn(world.BalloonModels, "balloons")) return;
    const QRCVEC at{build.x(), build.y(), build.storey()};
    const int balloon = build.place("balloon", "Balloon", at, build.facing(), kObjectBias);
    const int launcher = build.placeStatic("balloons", "Balloon launcher", at, build.facing(), kObjectBias);
    if (balloon == kNoEntry || launcher == kNoEntry) return;
    world.BalloonModels.add(balloon);
    world.BalloonLauncherModels.add(launcher);
    // TODO(enemies): the balloon's set-up with (gx, gy, balloon).
}

void buildLaser(ObjectBuild& build) {
    World& world = build.world;
    if (!roomIn(world.LaserSourceModels, "lasers")) return;
    const QRCVEC at{build.x(), build.y(), build.storey() + kLaserHeight};
    const int d = build.facing();
    const int source = build.placeStatic("laser", "Laser source", stepped(at, d + 2, kAgainstWall), d, kObjectBias);
    const int launcher = build.place("bolt", "Laser launcher", at, d, kObjectBias);
    if (source == kNoEntry || launcher == kNoEntry) return;
    world.LaserSourceModels.add(source);
    world.LaserLauncherModels.add(launcher);
    // TODO(enemies): the laser's set-up with (gx, gy, source, launcher, d).
}

template <int N>
void buildPickUp(ObjectBuild& build, ModelList<N>& list, const char* what, std::string_view model,
                 std::string_view name, QRCVEC at) {
    if (!roomIn(list, what)) return;
    const int entry = build.place(model, name, at, build.facing(), kObjectBias);
    // TODO(hit objects): CreateHitObject(kind 5, the subtype, entry, gx, gy, h, d).
    if (entry != kNoEntry) list.add(entry);
}

}  // namespace

void BuildItem(ObjectBuild& build) {
    World& world = build.world;
    const QRCVEC ground{build.x(), build.y(), 0};
    switch (build.record.subtype) {
        case RedArrow:
        case YellowArrow:
        case BlueArrow:
        case GreenArrow: buildArrow(build); return;
        case Coin:
            buildPickUp(build, world.CoinModels, "coins", "coin", "Coin", ground + QRCVEC{0, 0, kCoinHeight});
            return;
        case SecurityCamera: buildCamera(build); return;
        case FullCrate: buildPickUp(build, world.CrateModels, "crates", "crate", "Full Crate", ground); return;
        case PipeEnding: {
            if (!roomIn(world.PipeEndModels, "pipe endings")) return;
            const QRCVEC at = stepped(ground + QRCVEC{0, 0, kPipeEndHeight}, build.facing(), kAgainstWall);
            const int entry = build.placeStatic("end", "Pipe Ending", at, build.facing(), 0);
            if (entry != kNoEntry) world.PipeEndModels.add(entry);
            return;
        }
        case Balloon: buildBalloon(build); return;
        case Laser: buildLaser(build); return;
        default: return;
    }
}

}  // namespace plh
