#include <gmock/gmock.h>

#include "tests/play/linked/link_steps.h"
#include "tests/play/linked/pictures.h"
#include "tests/play/linked/site.h"

namespace linked {
namespace {

using namespace steps;

// The players stand still, and so does the camera. Glimpses 0.3 s apart catch both halves of the blink.
TEST(TwoPlayers, OnOnePodOfAPairAreShownAsADuelWhileTheOtherPodStaysFree) {
    const Script watch = glimpse(1, "first") + wait(0.22) + glimpse(1, "second");
    const Site site({.master = switchOn(Master) + wait(25) + awaitAttract(1) + quit(),
                     .slave = switchOn(Slave) + startAdvancedGameForTwo() + wait(10) + quit(),
                     .spectator = kStopDrawing + awaitGame(2, 60) + wait(3.05) + watch + "key ESC\n"});
    EXPECT_THAT(site.traffic.modesOf(Master), testing::ElementsAre(vk7::GameMode::Attract));

    const auto changeIn = [&](Part part) {
        return test::shareDiffering(cut(site.picture(Spectator, "first"), part),
                                    cut(site.picture(Spectator, "second"), part));
    };
    constexpr Part kLeftPanel{0.14, 0.68, 0.36, 0.82}, kRightPanel{0.64, 0.68, 0.86, 0.82},
        kFloor{0.14, 0.55, 0.36, 0.62};
    EXPECT_GT(changeIn(kLeftPanel), 0.9);
    EXPECT_GT(changeIn(kRightPanel), 0.9);
    EXPECT_LT(changeIn(kFloor), 0.1);
}

// The second monitor has no camera of its own, so it shows the first one's.
TEST(TwoPlayers, AreShownOnBothOfTheSpectatorsMonitors) {
    const Script both = kDraw + wait(0.1) + shot(1, "first") + shot(2, "second") + kStopDrawing;
    const Site site({.master = switchOn(Master) + wait(25) + awaitAttract(1) + quit(),
                     .slave = switchOn(Slave) + startAdvancedGameForTwo() + wait(30) + quit(),
                     .spectator = kStopDrawing + awaitGame(2, 60) + wait(20) + both + "key ESC\n"});
    const pc::Image first = site.picture(Spectator, "first");
    EXPECT_GT(test::coloursIn(first), 50);
    EXPECT_EQ(test::shareDiffering(first, site.picture(Spectator, "second")), 0);
}

// A pod that runs a game on each seat sets its one player against the computer.
TEST(OnePlayer, OnTheSecondSeatIsShownAgainstTheComputer) {
    const Script watch = glimpse(1, "first") + wait(0.22) + glimpse(1, "second");
    const Site site({.master = switchOn(Master) + startAdvancedGame(2) + wait(10) + quit(),
                     .slave = switchOn(Slave) + wait(25) + awaitAttract(1) + quit(),
                     .spectator = kStopDrawing + awaitGame(1, 60) + wait(3.05) + watch + "key ESC\n"});
    EXPECT_THAT(site.gamesOf(Spectator), testing::ElementsAre(1));

    const pc::Image first = site.picture(Spectator, "first"), second = site.picture(Spectator, "second");
    constexpr Part kLeftScore{0.07, 0.08, 0.35, 0.2}, kRightPanel{0.64, 0.68, 0.86, 0.82};
    EXPECT_GT(shareOf(Green, first, kLeftScore), 0.1) << "Vega, who sits on the second seat, is the first player";
    EXPECT_GT(test::shareDiffering(cut(first, kRightPanel), cut(second, kRightPanel)), 0.9);
}

}  // namespace
}  // namespace linked
