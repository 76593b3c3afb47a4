#include "world.h"

#include "games/VK7/core/animation.h"
#include "games/VK7/play/bullets.h"
#include "games/VK7/play/machinery.h"
#include "games/VK7/play/remote.h"
#include "games/VK7/play/wyvorn.h"
#include "games/VK7/scene/arena_load.h"
#include "games/VK7/scene/figure.h"

namespace vk7 {
namespace {

// The gun hand is 600 ahead of the root, and the feet so far below that a standing root is at 1750.
void buildFigures() {
    MANTYPE man{0, std::vector<MANPART>(kFigureParts)};
    man.parts[Part::Head].offset = {0, 0, 1200};
    man.parts[Part::GunForearm] = {.offset = {0, 300, 0}, .parent = Part::GunUpperArm};
    man.parts[Part::GunHand] = {.offset = {0, 300, 0}, .parent = Part::GunForearm};
    man.parts[Part::LeftFoot].offset = man.parts[Part::RightFoot].offset = {0, 0, -1795};
    mantypes[FigureType::Player] = man;
    mantypes[FigureType::Wyvorn] = MANTYPE{1, std::vector<MANPART>(kWyvornParts)};

    for (const AnimationFile& file : kAnimationFiles) {
        const int parts = file.figure == FigureType::Player ? kFigureParts : kWyvornParts;
        animations[file.anim] =
            ANIMATION{file.leastFrames, parts, 20, std::vector(file.leastFrames * parts, orientation(0))};
    }
    figureValues = {.nearRadius = kFigureNearRadius, .size = kFigureHalfSize, .hitBox = {}};
    creatureValues = {.nearRadius = kWyvornNearRadius, .size = kWyvornHalfSize, .hitBox = kWyvornHitHalfSize};
}

// Every route leads over the ramp, and through the middle of the centre.
void buildRoutes() {
    for (int from = 0; from < kZoneCount; ++from) {
        for (int to = 1; to < kZoneCount; ++to) {
            const bool outwards = from == Zone::Centre || (isRampZone(from) && sideOf(from) == sideOf(to));
            zoneVectors[from][to] = outwards ? kPlatforms[outerZone(sideOf(to))].centre : QRCVEC{};
        }
    }
}

}  // namespace

World::World() {
    buildFigures();
    buildRoutes();
    platformCount[0] = kZoneCount;
    for (int zone = 0; zone < kZoneCount; ++zone) {
        const Platform& platform = kPlatforms[zone];
        const QRCVEC size = turned({platform.halfWidth, platform.halfLength, 0}, platform.headingDegrees * kPi / 180);
        addObject(zone, isRampZone(zone) ? ObjectKind::Ramp : ObjectKind::Floor, platform.centre,
                  {std::round(size.x), std::round(size.y), 0});
    }
    for (int side = 0; side < kSides; ++side) {
        const int zone = outerZone(side);
        const QRCVEC out = facing(kPlatforms[zone].headingDegrees * kPi / 180);
        const QRCVEC target = out * 36000 + turned(out, kPi / 2) * 8000 + kUp * 4500;
        type22SlotByZone[zone] = addObject(zone, ObjectKind::Lift, out * 18200, {200, 200, 2600});
        type56SlotByZone[zone] = addObject(zone, ObjectKind::TargetCage, target, {600, 600, 600});
        type57SlotByZone[zone] = addObject(zone, ObjectKind::Target, target, {500, 500, 1500});
        addObject(zone, games::nth(ObjectKind::FirstNest, side), kNestPoints[side] + kUp * 3771, {700, 700, 771});
        type50Slots[side] = addObject(Zone::Centre, ObjectKind::Lamp, {0, 0, 20000}, {});
    }

    test::recordSentAtoms();
    frameTime = 0.01f;
    currentGames = 1;
    gameTimeLeft[0] = 90;
    playStarted[0] = true;
    for (int row = 0; row < kRows; ++row) {
        players[row].character = games::nth(Character::Sting, row);
        players[row].human = true;
    }
    startGame();
}

void World::startGame() {
    for (const int row : rowsOf(0)) {
        PLAYER_init_figure(row);
        put(row, kStartPoints[row] - kUp * kRootHeight);
    }
    WYVORN_init_figure(0);
    ANIM_set_pose(wyvorns[0]);
    EGG_reset(0);
    NEST_init_targets(0);
    LIFT_init(0);
    test::sentAtoms.clear();
}

void World::linkUp(Role role) {
    numPlayers = 4;
    isLinked = true;
    isMaster = role == Role::Master;
    startGame();
}

int World::addObject(int zone, ObjectKind kind, QRCVEC centre, QRCVEC halfSize) {
    const int slot = zoneCount[0][zone]++;
    ARENAOBJ& object = arenaObjects[0][zone][slot];
    object.reset(100, 0);
    object.setPosition(centre);
    object.kind = kind;
    object.active = startsActive(kind);
    zoneBoxes[0][zone][slot] = {halfSize, centre};
    return slot;
}

void World::put(int row, QRCVEC ground, float heading) {
    PLAYERREC& player = players[row];
    prevPos[row] = player.pos = ground + kUp * kRootHeight;
    player.heading = headRec[row].az = handRec[row].az = heading;
    PLAYER_locate(row);
    ANIM_set_pose(player);
    BULLET_reset(row);
}

void World::run(int passes) {
    for (int pass = 0; pass < passes; ++pass) {
        for (const int row : rowsOf(0)) {
            (isLocalRow(row) ? PLAYER_update : PLAYER_update_remote)(row);
            (isLocalRow(row) ? BULLET_update : BULLET_process)(row);
        }
        EGG_process_pickups(0);
        EGG_process_carriers(0);
        EGG_move_falling(0);
        NEST_process_targets(0);
        LIFT_process(0);
    }
}

int World::passesUntil(const std::function<bool()>& done, int limit) {
    for (int passes = 0; passes <= limit; ++passes) {
        if (done()) return passes;
        run(1);
    }
    return -1;
}

testing::AssertionResult isAt(QRCVEC actual, QRCVEC expected, float tolerance) {
    if (length(actual - expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is at " << actual.x << ", " << actual.y << ", " << actual.z;
}

}  // namespace vk7
