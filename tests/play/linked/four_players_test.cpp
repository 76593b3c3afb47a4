#include <gmock/gmock.h>

#include "tests/play/linked/link_steps.h"
#include "tests/play/linked/pictures.h"
#include "tests/play/linked/site.h"

namespace linked {
namespace {

using namespace steps;
using namespace testing;
using namespace vk7;

constexpr Place kVictimsPlace{-5000, 5000}, kShootersPlace{5000, 5000};

Script standInTheOpen() {
    Walker victim(2, kStartPlaces[1]);
    Script script = victim.walkTo({-5000, -5000});
    script += victim.walkTo(kVictimsPlace);
    return script + victim.face(kShootersPlace);
}

Script shootOnce() {
    Walker shooter(2, kStartPlaces[3]);
    const Script script = shooter.walkTo(kShootersPlace) + wait(6);
    return script + shooter.shootAt(kVictimsPlace);
}

// Each first seat raids a nest, and the slave's second seat shoots the master's. The clock runs out by itself.
Scripts wholeGame() {
    const auto play = [](Node pod, const Script& firstSeat, const Script& secondSeat) {
        const Script deeds = wait(kIntroSeconds) + together(firstSeat, secondSeat) + glimpse(1, "home");
        return switchOn(pod) + linkUp(pod, Level::Advanced) + awaitGame(4, 30) + together(deeds, wait(127));
    };
    Script watch = kStopDrawing + awaitGame(4, 60);
    double now = 0;
    for (const auto& [time, name] :
         {std::pair{1.0, "opening"}, {32, "stairs"}, {40, "nest"}, {55, "home"}, {121, "end"}}) {
        watch += wait(time - std::exchange(now, time)) + glimpse(1, name);
    }
    return {.master = play(Master, raid(Master), standInTheOpen()) + enterInitials(1, "MAS") + wait(8) + quit(),
            .slave = play(Slave, raid(Slave), shootOnce()) + wait(4) + enterInitials(1, "SLA") + wait(4) + quit(),
            .spectator = watch + wait(12) + expectSpectatorIdle() + "key ESC\n"};
}

std::array<int, 2> finalScores(const Site& site, Node pod) {
    return site.traffic.from<ClockAtom>(pod).back().atom.score;
}

// All that the seat has scored, footsteps apart.
std::vector<int> gainsOf(const Site& site, Node pod, int seat) {
    std::vector<int> gains;
    int score = 0;
    for (const auto& [time, clock] : site.traffic.from<ClockAtom>(pod)) {
        const int gain = clock.score[seat] - std::exchange(score, clock.score[seat]);
        if (gain > 1) gains.push_back(gain / 5 * 5);
    }
    return gains;
}

void expectOneGameOnBothPods(const Site& site) {
    using enum GameMode;
    for (const Node pod : {Master, Slave}) {
        EXPECT_THAT(site.traffic.modesOf(pod),
                    ElementsAre(Attract, LeaveAttract, ReadyCountdown, CharacterSetup, CharacterChoice, DifficultySetup,
                                DifficultyChoice, GameStart, Play, GameEnd, PostGame, Attract));
        EXPECT_THAT(site.output(pod), Not(HasSubstr("Error")));
    }
    EXPECT_THAT(
        site.traffic.from<GameSetupAtom>(Master).at(0).atom.character,
        ElementsAre(vk7::Character::Vega, vk7::Character::Sting, vk7::Character::Blaize, vk7::Character::Stealth));
    EXPECT_EQ(site.traffic.refusedAtoms, 0);
}

void expectTheShotToHitOnce(const Site& site) {
    const auto reports = site.traffic.from<PlayerAtom>(Master);
    const auto hit = std::ranges::find(reports, PlayerState::Hit, [](const auto& heard) { return heard.atom.state; });
    ASSERT_NE(hit, reports.end());
    EXPECT_EQ(hit->atom.row, 1);
    EXPECT_EQ(hit->atom.lastHitBy, 3);
    EXPECT_LT(reports.back().atom.pos.x, kVictimsPlace.x - 3000) << "he is thrown back";
    EXPECT_THAT(gainsOf(site, Slave, 1), ElementsAre(25));
}

void expectBothEggsHome(const Site& site) {
    const auto returns = site.traffic.from<EggTargetAtom>(Master);
    ASSERT_EQ(returns.size(), 2u);
    std::vector<int> taken;
    for (const Node pod : {Master, Slave}) {
        taken.push_back(site.traffic.from<EggCarriedAtom>(pod).at(0).atom.event.index);
        EXPECT_THAT(gainsOf(site, pod, 0), ElementsAre(100, 900));
    }
    EXPECT_THAT(taken, UnorderedElementsAre(returns[0].atom.egg, returns[1].atom.egg)) << "the master brings both back";
}

void expectTheSameHiScores(const Site& site) {
    const std::string table = site.hiScores(Master);
    EXPECT_THAT(table, HasSubstr("12 0 18 " + std::to_string(finalScores(site, Master)[0])));
    EXPECT_THAT(table, HasSubstr("18 11 0 " + std::to_string(finalScores(site, Slave)[0])));
    EXPECT_EQ(site.hiScores(Slave), table);
}

// It follows Vega up the stairs to her nest, and then turns to Blaize, who is home first.
void expectTheSpectatorToFollow(const Site& site) {
    constexpr Part kMiddle{0.4, 0.55, 0.6, 0.8};
    constexpr Part kBanner{0.1, 0.45, 0.35, 0.6};
    const auto picture = [&](const char* name) { return site.picture(Spectator, name); };
    EXPECT_THAT(site.gamesOf(Spectator), ElementsAre(4));
    EXPECT_EQ(site.traffic.framesFrom(Spectator), 0);

    EXPECT_GT(test::shareDiffering(picture("opening"), picture("stairs")), 0.5);
    EXPECT_GT(test::shareDiffering(picture("stairs"), picture("nest")), 0.5);
    EXPECT_GT(shareOf(Green, picture("nest"), kMiddle), 0.04);
    EXPECT_GT(shareOf(Red, picture("home"), kMiddle), 0.15);
    EXPECT_GT(shareOf(Red, picture("end"), kBanner), shareOf(Red, picture("home"), kBanner) + 0.1);
}

void expectTheSpectatorsDisplays(const Site& site) {
    constexpr Part kVegasThousands{0.172, 0.12, 0.18, 0.17};  // the right side of a 0, which a 1 leaves empty
    constexpr Part kClock{0.39, 0.84, 0.6, 0.92};
    const pc::Image opening = site.picture(Spectator, "opening"), end = site.picture(Spectator, "end");
    EXPECT_GT(shareOf(Green, opening, kVegasThousands), 0.5);
    EXPECT_LT(shareOf(Green, end, kVegasThousands), 0.2);
    EXPECT_GT(shareOf(Yellow, opening, kClock), 0.1);
    EXPECT_NE(shareOf(Yellow, end, kClock), shareOf(Yellow, opening, kClock));
}

TEST(FourPlayers, PlayFromFourCoinsToTheHiScoresAndTheSameAgain) {
    const Site site(wholeGame());
    expectOneGameOnBothPods(site);
    expectTheShotToHitOnce(site);
    expectBothEggsHome(site);
    expectTheSameHiScores(site);
    expectTheSpectatorToFollow(site);
    expectTheSpectatorsDisplays(site);

    const Site again(wholeGame());
    EXPECT_EQ(again.traffic.digest, site.traffic.digest);
    for (const Node node : {Master, Slave, Spectator}) {
        EXPECT_TRUE(again.output(node) == site.output(node)) << node;
        EXPECT_TRUE(again.picture(node, "home") == site.picture(node, "home")) << node;
    }
}

}  // namespace
}  // namespace linked
