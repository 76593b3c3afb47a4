// The arena that the game ships with, proved by playing in it.
#include <random>
#include <set>

#include "games/VK7/scene/arena_load.h"
#include "world.h"

namespace vk7 {
namespace {

class Temple : public World {
protected:
    static constexpr int kPassesPerSecond = 50;

    Temple() {
        pc.install("VK7/runfiles/database.vk7");
        ARENA_build(parseArenaDatabase(pc.read("c:\\VK7\\runfiles\\database.vk7")));
        frameTime = 1.0f / kPassesPerSecond;
        advancedGame[0] = true;
        startGame();
    }

    static bool isInsideAnObject(int row) {
        const int zone = playerZone[row];
        for (int i = 1; i < zoneCount[0][zone]; ++i) {
            const ARENAOBJ& object = arenaObjects[0][zone][i];
            const ZoneBox& box = zoneBoxes[0][zone][i];
            const QRCVEC depth = absolute(box.halfSize) + kFigureHalfSize - absolute(players[row].pos - box.centre);
            const bool yields = isPit(object.kind) || object.kind == ObjectKind::Lift;
            if (object.active && !yields && std::min({depth.x, depth.y, depth.z}) > 300) return true;
        }
        return false;
    }
};

TEST_F(Temple, TheComputerDeliversFromEveryNestWhereverItStarts) {
    std::vector<QRCVEC> starts(kStartPoints.begin(), kStartPoints.end());
    for (const QRCVEC point : kReturnPoints) starts.push_back(point + normalised(point) * -2000);
    second.human = false;
    for (const QRCVEC start : starts) {
        for (int side = 0; side < kSides; ++side) {
            SCOPED_TRACE(testing::Message() << "from " << start.x << ", " << start.y << " to side " << side);
            startGame();
            put(0, {0, 0, 500000});
            put(1, {start.x, start.y, start.z > kOuterFloor ? kOuterFloor : 0}, headingOf(start * -1));
            ccpNestZone[1] = outerZone(side);
            const auto within = [&](int seconds, bool carrying) {
                const auto done = [&] {
                    first.pos.z = 500000;  // out of its sight
                    return second.carriesEgg() == carrying;
                };
                return passesUntil(done, seconds * kPassesPerSecond) > 0;
            };
            ASSERT_TRUE(within(40, true)) << isAt(second.pos, {}).message();
            EXPECT_EQ(playerZone[1], outerZone(side));
            ASSERT_TRUE(within(25, false)) << isAt(second.pos, {}).message();
            EXPECT_EQ(playerZone[1], Zone::Centre);
        }
    }
}

TEST_F(Temple, AWandererWhoIsKnockedAboutNeverLeavesItOrSinksIntoIt) {
    std::mt19937 dice(9);
    const auto anyHeading = [&] { return (dice() % 360 - 180.0f) * kRadiansPerDegree; };
    std::set<int> visited;
    joy[0].buttons = CTRL_JOY_TOP;  // the walk button, held throughout
    for (int leg = 0; leg < 1500; ++leg) {
        // Chance alone would seldom find the stairs.
        const QRCVEC stairs = kPlatforms[Zone::EastRamp + leg / 20 % kSides].centre;
        first.heading = headRec[0].az = handRec[0].az = leg % 2 ? anyHeading() : headingOf(stairs - first.pos);
        if (leg % 5 == 0) first.pushVelocity = facing(anyHeading()) * 15000;
        for (int pass = dice() % (4 * kPassesPerSecond); pass > 0; --pass) {
            run(1);
            if (first.state != PlayerState::Walking) continue;
            ASSERT_NE(MOVE_floor_height(first.pos), Zone::None) << isAt(first.pos, {}).message();
            ASSERT_FALSE(isInsideAnObject(0)) << isAt(first.pos, {}).message();
            visited.insert(playerZone[0]);
        }
    }
    EXPECT_EQ(visited.size(), kZoneCount);
}

}  // namespace
}  // namespace vk7
