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

}  // namespace
}  // namespace korva
