// The baddies on the ride: a placement in the world file is raised as the rider's cart enters its section, and
// what it does reaches the cart as a ride event.
#include "games/KORVA/core/baddy.h"
#include "games/KORVA/core/input.h"
#include "games/KORVA/play/baddies.h"
#include "ride_fixture.h"

namespace korva {
namespace {

using testing::Contains;

// A barrier across track 1, 6000 into the second section, raised as a cart enters that section.
std::string barrierStage() {
    return straightStage("WORLD_A", 3) +
           "ASSEMBLY CCPS\n"
           "ASSEMBLY CCP_BAR01::002 \"none\"\n"
           "ASSEMBLY CCPADD_BAR01_002\n"
           "POSITION CCP_BAR01::002 AT 0 10000 0 ANGLES 0 0 0\n"
           "ADD CCPS TO WORLD_A\n"
           "ADD CCPADD_BAR01_002 TO ONE::002\n";
}

TEST_F(Ride, ABarrierRaisedByItsSectionStopsTheRiderWhoReachesIt) {
    load({barrierStage(), straightStage("WORLD_LESSON", 2)});
    BADDY_join_ride();
    baddy_list = {};
    used_baddy_count = {};
    game_setup[0].view = 1;
    joy_input[0][0].yval = 127;  // full ahead
    int passes = 0;
    for (; !baddy_list[0] && passes < 1000; ++passes) CART_ride_human(0, 0);
    ASSERT_NE(baddy_list[0], nullptr);
    const BADDY& barrier = *baddy_list[0];
    EXPECT_EQ(barrier.kind(), BaddyKind::Barrier);
    EXPECT_EQ(barrier.part[0].shown[0], 1);
    EXPECT_EQ(barrier.side_mask, 1);
    EXPECT_LT(rider().track_pos.y, 8000);  // raised ahead of the cart
    for (; barrier.active && passes < 2000; ++passes) {
        CART_ride_human(0, 0);
        BADDY_process_all(baddy_list[0]);
        CART_ride_event(0, 0);
    }
    EXPECT_EQ(barrier.active, 0);
    EXPECT_NEAR(rider().track_pos.y, 10000 - 1200, 200);
    EXPECT_EQ(rider().speed, 0);
    EXPECT_THAT(calls, Contains("speech 19 on card 0 volume 127"));
    EXPECT_TRUE(BADDY_is_used(0, 0, barrier.id));
    baddy_list[0] = BADDY_remove(baddy_list[0], 3);
}

}  // namespace
}  // namespace korva
