#include <gtest/gtest.h>

#include "games/PLH/world/entities.h"
#include "shot_fixture.h"

namespace plh {
namespace {

using SpecialEnemy = ShotFixture;

// The countdown that the enemy logic keeps is the bounty that a seat's shot collects.
TEST_F(SpecialEnemy, ASeatThatShootsTheSpecialEnemyTakesTwentyFiveForEachSecondLeftOnItsCount) {
    game().SeatFlags[1] = SeatInGame;
    game().Score[1] = 500;
    CurEntities().SpecialEnemy = 1;
    CurEntities().SpecialCount = 30;
    BodyAt(1).BodyPos = {25000, 26000, 1460};
    CreateHitObject(HitPlayer, 0, 1, 5, 5, 1, 0);
    const INT16 struck = CurHitObjects().LastHitObject;
    HitObjectAt(struck).ImpactZ = 1500;
    Shot.ShotKind = kSeatShot, Shot.ShotSource = 0;
    ProcessHit(struck, 1);
    EXPECT_EQ(game().Score[0], 30 * 25);
    EXPECT_EQ(game().Score[1], 400);
    EXPECT_EQ(CurEntities().SpecialEnemy, -1);
}

}  // namespace
}  // namespace plh
