#include "games/PLH/world/level_objects.h"

#include <algorithm>
#include <numbers>

#include "games/PLH/core/bodies.h"
#include "games/PLH/core/fatal.h"
#include "games/PLH/core/messages.h"
#include "games/PLH/defs/models.h"
#include "games/PLH/world/entities.h"
#include "games/PLH/world/hit_objects.h"
#include "games/PLH/world/model_table.h"
#include "games/PLH/world/movement.h"
#include "games/PLH/world/placement.h"
#include "games/PLH/world/views.h"
#include "pc/format.h"

namespace plh {
namespace {

constexpr FLOAT32 kAgainstWall = 2490;  // from the cell's centre to a wall's face
constexpr FLOAT32 kTargetHeight = 1500;
constexpr FLOAT32 kBigDollarHeight = 1350;
constexpr FLOAT32 kCoinHeight = 280;
constexpr FLOAT32 kPipeEndHeight = 350;
constexpr FLOAT32 kLaserHeight = 2000;
constexpr FLOAT32 kCameraCorner = 1500;
constexpr FLOAT32 kHipHeight = kCrewHipHeight;
constexpr INT32 kObjectBias = 1;
constexpr INT32 kVaultBias = 5;
constexpr INT32 kBigDollarBias = 4;
constexpr INT32 kBodyBias = 5;

// By the target's kind, as kTargetModels lists their models.
struct TargetLook {
    std::string_view name;
    Rgb pen;
};
constexpr std::array<TargetLook, kTargetModels.size()> kTargetLooks{{
    {"Target 1", {200, 0, 0}},
    {"Target 2", {200, 200, 0}},
    {"Target 3", {0, 0, 200}},
    {"Target 4", {0, 200, 0}},
    {"Target 6", {255, 255, 255}},
    {"Target 5", {200, 200, 10}},
}};

FLOAT32 headingOf(int facing) { return -FLOAT32(facing) * std::numbers::pi_v<FLOAT32> * 0.5f; }

template <int N>
bool roomIn(const ModelList<N>& list, const char* what) {
    if (list.count < N) return true;
    ReportBuildLimit(pc::format("Too many %s..\n", what));
    return false;
}

}  // namespace

void ReportBuildLimit(std::string_view line) { DebugPrint("%s", line); }

int ObjectBuild::place(std::string_view model, std::string_view name, QRCVEC at, int turns, INT32 bias) {
    return PlaceModel(world, {model, name, at, turns, section(), bias});
}

void ObjectBuild::hitObject(GObjectType type, int sub, int id) {
    CreateHitObject(type, sub, id, record.gx, record.gy, record.height, record.direction);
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
    const int model = build.place(kTargetModels[kind], look.name, at, build.facing(), vault ? kVaultBias : kObjectBias);
    if (model == kNoEntry) return;
    SetPlacedPen(build.world, model, look.pen);
    build.hitObject(HitTarget, kind, model);
    build.world.TargetList.add(model);
    if (!vault) return;
    const int dollar =
        build.placeStatic("dollar", "BigDollar", centre + QRCVEC{0, 0, kBigDollarHeight}, 0, kBigDollarBias);
    if (dollar != kNoEntry) build.world.BigDollarModels.add(dollar);
    build.world.VaultCellX = build.record.gx * kCellSize;
    build.world.VaultCellY = build.record.gy * kCellSize;
}

namespace {

// A new body's models, man type and place, as the builder sets it up.
Body& newBody(ObjectBuild& build, int index, int manType, QRCVEC at) {
    Body& body = BodiesOf(build.game)[index];
    body = Body();
    body.BodyPos = at;
    body.PosedPosition = at;
    body.Heading = headingOf(build.facing());
    body.BodySection = build.section();
    body.Speed = kStartSpeed;
    body.BoostEndTime = kNoBoost;
    InitBody(body, manType);
    return body;
}

// Each kind of enemy's part models, the part each takes in its figure, and where it stands.
struct Part {
    std::string_view model, name;
    int slot;  // of the body's parts
};
struct Enemy {
    EnemyKind kind;
    FLOAT32 height;
    UINT8 anim;
    std::array<Part, 6> parts;
    int head, main, gun;  // the parts that stand for the body, as the table gives them; -1 none
};
constexpr std::array<Enemy, 4> kEnemies{{
    {Mech,
     kMechHipHeight,
     12,
     {{{"mechbody", "MechBody", 1},
       {"mechlegs", "MechLegs", 0},
       {"mechraup", "MechRaUp", 4},
       {"mechralo", "MechRaLo", 5},
       {"mechlaup", "MechLaUp", 2},
       {"mechlalo", "MechLaLo", 3}}},
     1,
     1,
     4},
    {FlyBoy, 2080, 5, {{{kFlyBoyModel, "FlyBoy", 0}}}, 0, 0, 0},
    {Spinner,
     400,
     15,
     {{{kSpinnerModels[0], "Spin Bod", 0},
       {kSpinnerModels[1], "Spin MS", 1},
       {kSpinnerModels[2], "Spin LS", 2},
       {kSpinnerModels[3], "Spin RS", 3}}},
     -1,
     0,
     -1},
    {Bat,
     1000,
     11,
     {{{kBatModels[0], "bat body", 0}, {kBatModels[1], "bat right uarm", 1}, {kBatModels[2], "bat left larm", 2}}},
     0,
     0,
     0},
}};

// A player's parts: the model and the name of each.
constexpr std::array<std::array<std::string_view, 2>, 15> kPlayerParts{{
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
constexpr std::array<std::string_view, 4> kPlayerHeads{"head01", "head02", "head03", "head04"};
constexpr int kHeadPart = 2, kGunPart = 5;  // the head and the hand that holds the gun, in kPlayerParts

}  // namespace

void BuildEnemy(ObjectBuild& build) {
    GAMEDATA& game = build.game;
    if (game.BodyCount >= kBodies) {
        ReportBuildLimit("MORE BODIES NEEDED !!!!\n");
        return;
    }
    const Enemy* enemy = &kEnemies[0];
    for (const Enemy& known : kEnemies)
        if (known.kind == build.record.subtype) enemy = &known;
    if (!isEnemyKind(build.record.subtype)) StartupLog("Crap entity\n");
    const int index = game.BodyCount++;
    World& world = build.world;
    if (world.EnemyCount < kMostEnemies) {
        world.EnemyBodies[world.EnemyCount++] = INT16(index);
    } else {
        LogMessage("More enemies than Body pointers!!");
    }
    const QRCVEC at{build.x(), build.y(), build.storey() + enemy->height};
    Body& body = newBody(build, index, enemy->kind, at);
    for (const Part& part : enemy->parts) {
        if (part.model.empty()) continue;
        const int entry = build.place(part.model, part.name, at, build.facing(), kBodyBias);
        if (entry != kNoEntry) body.PartModels[part.slot] = entry;
    }
    const auto partModel = [&](int slot) { return INT16(slot < 0 ? -1 : body.PartModels[slot]); };
    body.HeadModel = partModel(enemy->head);
    body.MainModel = partModel(enemy->main);
    body.GunModel = partModel(enemy->gun);
    body.Anim = enemy->anim;
    body.BodyClass = UINT8(enemy->kind);
    game.BodyGridX[index] = build.record.gx;
    game.BodyGridY[index] = build.record.gy;
    if (body.MainModel >= 0) {
        build.hitObject(HitEnemy, enemy->kind, body.MainModel);
        Create_Entity(build.record.subtype, index, body.MainModel);
    }
}

void BuildPlayer(ObjectBuild& build) {
    const int seat = build.record.subtype;
    if (seat < 0 || seat >= kSeats) FatalExitNow("Invalid Player Number");
    GAMEDATA& game = build.game;
    FLOAT32 heading = headingOf(build.facing());
    if (heading < 0) heading += 2 * std::numbers::pi_v<FLOAT32>;
    build.world.StartHeading[seat] = heading;
    const int character = game.Select[seat].Character & 3;
    const QRCVEC at{build.x(), build.y(), kHipHeight};
    Body& body = newBody(build, seat, 0, at);
    for (int part = 0; part < static_cast<int>(kPlayerParts.size()); ++part) {
        const auto [model, name] = kPlayerParts[part];
        const int entry =
            build.place(part == kHeadPart ? kPlayerHeads[character] : model, name, at, build.facing(), kBodyBias);
        if (entry == kNoEntry) continue;
        body.PartModels[part] = entry;
        // Pens 0 to 4 of every part: the seat's colour set.
        for (std::size_t pen = 0; pen < kSeatPens[seat].size(); ++pen) {
            const PenColour colour = kSeatPens[seat][pen];
            ModelAt(entry).model.pen[pen] = {colour.red, colour.green, colour.blue, 0};
        }
    }
    body.HeadModel = INT16(body.PartModels[kHeadPart]);
    body.MainModel = INT16(body.PartModels[0]);
    body.GunModel = INT16(body.PartModels[kGunPart]);
    body.BodyClass = 0;
    body.Heading = heading;
    if (game.seatActive(seat)) BodyHeadingFromView(seat);
    game.BodyGridX[seat] = build.record.gx;
    game.BodyGridY[seat] = build.record.gy;
    build.hitObject(HitPlayer, 0, seat);
    if ((game.SeatFlags[seat] & SeatInGame) == 0) Create_Entity(kComputerPlayer, seat, body.MainModel);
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
    CreateBalloon(build.record.gx, build.record.gy, balloon);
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
    CreateLaser(build.record.gx, build.record.gy, source, launcher, d);
}

template <int N>
void buildPickUp(ObjectBuild& build, ModelList<N>& list, const char* what, std::string_view model,
                 std::string_view name, QRCVEC at) {
    if (!roomIn(list, what)) return;
    const int entry = build.place(model, name, at, build.facing(), kObjectBias);
    if (entry == kNoEntry) return;
    build.hitObject(HitItem, build.record.subtype, entry);
    list.add(entry);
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
