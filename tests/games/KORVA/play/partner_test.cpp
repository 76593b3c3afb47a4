// The cart of a paired game's rider on the other pod, which the atoms move and the ride only follows.
#include "ride_fixture.h"

namespace korva {
namespace {

const std::string kTutorial = straightStage("WORLD_LESSON", 2);

class Partner : public Ride {
protected:
    Partner() {
        load({straightStage("WORLD_A", 3), straightStage("WORLD_B", 3), kTutorial});
        game_setup[0].slot[1] = {CartMode::Partner, 2};
        calls.clear();
    }
    CART& partner() { return driven(); }
};

TEST_F(Partner, TwoReportedAdvancesPassTwoAimPointsInOnePassAndLeaveThePlaceToTheAtoms) {
    partner().advanced = 2;
    partner().speed = 3000;
    partner().track_pos = {4000, 5000, 0};
    EXPECT_EQ(CART_step_partner(0, 1), kSameSection);
    EXPECT_EQ(partner().section->name, "TWO::002");
    EXPECT_EQ(partner().aim_index, 1);
    EXPECT_EQ(partner().advanced, 0);
    EXPECT_EQ(partner().track_pos, (QRCVEC{4000, 5000, 0}));
    EXPECT_EQ(partner().riderPoint(), (QRCVEC{4000, 5000, 200}));
    EXPECT_EQ(partner().velocity, (QRCVEC{0, 3000, 0}));  // towards the aim point at 6000
}

TEST_F(Partner, ASectionEnteredScoresForThePartnerAndMovesBothTracksOn) {
    const int score = partner().score;
    partner().advanced = 1;
    CART_process(0);
    EXPECT_EQ(partner().section->name, "TWO::002");
    EXPECT_EQ(partner().score, score + 5);  // points for a section
    EXPECT_EQ(partner().side_section[0]->name, "ONE::002");
    EXPECT_EQ(partner().side_section[1]->name, "TWO::002");
    EXPECT_EQ(rider().section->name, "ONE::001");  // the pod's own rider rides as before
}

TEST_F(Partner, TheEndOfTheTrackTakesThePartnerToTheNextStage) {
    partner().advanced = 6;  // past the last aim point of the stage's three sections
    CART_step_partner(0, 1);
    EXPECT_EQ(partner().stage, 1);
    EXPECT_EQ(partner().section->name, "TWO::001");
    EXPECT_EQ(partner().ride_state, RideState::Riding);
}

// Both seats ride game 0's world, the second seat in record 2, until the second seat's rider finishes.
TEST_F(Ride, ARiderOfBothSeatsWhoFinishesLeavesACartThatTheGameDrivesOn) {
    load({straightStage("WORLD_A", 3), kTutorial});
    pod_games = 2;
    carts[2] = carts[1];
    carts[2].rider = 1;
    carts[2].track_pos = {4000, 1234, 0};
    for (const int game : {0, 1}) {
        game_setup[game].linked = 1;
        cartOf(game, 0) = &carts[0];
        cartOf(game, 1) = &carts[2];
        game_setup[game].slot[0] = {CartMode::Rider, 0};
        game_setup[game].slot[1] = {CartMode::OtherSeat, 1};
    }
    CART_unlink(1);
    EXPECT_EQ(game_setup[0].linked, 0);
    EXPECT_EQ(game_setup[1].linked, 0);
    EXPECT_EQ(cartOf(0, 1), &carts[1]);
    EXPECT_EQ(game_setup[0].slot[1].mode, CartMode::Driven);
    EXPECT_EQ(carts[1].time_left, 999);
    EXPECT_EQ(carts[1].track_pos, (QRCVEC{4000, 1234, 0}));
    EXPECT_EQ(carts[1].rider, 1);
    EXPECT_EQ(carts[1].part[1].model.pen[0].green, rider_colour[1][1]);
    EXPECT_EQ(game_setup[0].view, 1);
    EXPECT_EQ(cartOf(0, 0), &carts[0]);  // the first seat rides on in its own cart
    pod_games = 1;
}

}  // namespace
}  // namespace korva
