// Whatever happens to the cable or the other pod, a paid game is played to its end.
#include <gmock/gmock.h>

#include "tests/play/linked/link_steps.h"
#include "tests/play/linked/site.h"

namespace linked {
namespace {

using namespace steps;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;
using vk7::GameMode;

constexpr double kLongestPreGame = 250;
constexpr double kLongestGame = 170;

struct Moment {
    const char* name;
    double time;    // from the first coin
    GameMode mode;  // that the master is then in
    int players;    // in the game that both pods then play
    Level level = Level::Advanced;
};

Script at(double time, const Script& event) { return wait(time) + event; }

// The operator cuts the game short, since only its start and its end matter here.
Script finishGame(int players) { return awaitGame(players, kLongestPreGame) + wait(6) + kEndGame + awaitAttract(60); }

// The slave falls silent, and the master's traffic shows when.
void expectSilenceIn(GameMode mode, const Site& site) {
    EXPECT_EQ(site.traffic.modeAt(Master, site.traffic.from<vk7::MachineAtom>(Slave).back().time), mode);
}

const Moment kMoments[] = {
    {"Request", 0.9, GameMode::Attract, 2},
    {"Ready", 1.9, GameMode::ReadyCountdown, 2},
    {"Characters", 5, GameMode::CharacterChoice, 2},
    {"Difficulty", 16, GameMode::DifficultyChoice, 2},
    {"Lesson", 30, GameMode::Lesson, 2, Level::Beginner},
    {"Intro", 25, GameMode::Play, 4},
    {"Play", 47, GameMode::Play, 4},
};

class PulledCable : public testing::TestWithParam<Moment> {};
INSTANTIATE_TEST_SUITE_P(In, PulledCable, testing::ValuesIn(kMoments),
                         [](const auto& info) { return info.param.name; });

TEST_P(PulledCable, LeavesEachPodToFinishAlone) {
    const Moment& moment = GetParam();
    const auto play = [&](Node pod, const Script& event) {
        return switchOn(pod) + together(linkUp(pod, moment.level), at(moment.time, event)) +
               finishGame(moment.players) + quit();
    };
    const Site site({play(Master, ""), play(Slave, kPullCable)});
    expectSilenceIn(moment.mode, site);
    for (const Node pod : {Master, Slave}) EXPECT_THAT(site.gamesOf(pod), ElementsAre(moment.players));
}

TEST(BrokenLink, ACablePulledUnderTheBannerAndPluggedInAgainLetsThePodsLinkAnew) {
    const auto play = [](Node pod) {
        return switchOn(pod) + linkUp(pod, Level::Advanced) + awaitGame(4, 30) + wait(kIntroSeconds) + kEndGame +
               wait(3) + (pod == Slave ? kPullCable : "") + wait(10) + kPlugCable + linkUp(pod, Level::Beginner) +
               awaitGame(4, kLongestPreGame) + wait(1) + quit();
    };
    const Site site({play(Master), play(Slave)});
    for (const Node pod : {Master, Slave}) EXPECT_THAT(site.traffic.modesOf(pod), testing::Contains(GameMode::Lesson));
}

TEST(BrokenLink, ACablePulledDuringTheInitialsLeavesEachPodItsOwnEntry) {
    const auto play = [](Node pod, const Script& event, const std::string& initials) {
        return switchOn(pod) + linkUp(pod, Level::Advanced) + awaitGame(4, 30) +
               together(wait(kIntroSeconds) + raid(pod), at(55, kEndGame)) + wait(12) + event +
               enterInitials(1, initials) + awaitAttract(5) + quit();
    };
    const Site site({play(Master, "", "MAS"), play(Slave, kPullCable, "SLA")});
    expectSilenceIn(GameMode::PostGame, site);
    EXPECT_THAT(site.hiScores(Master), HasSubstr("\n12 0 18 10"));
    EXPECT_THAT(site.hiScores(Slave), HasSubstr("\n18 11 0 10"));
}

TEST(BrokenLink, TheMasterPlaysOnWhenTheSlaveDiesInThePreGame) {
    const Site site({.master = switchOn(Master) + linkUp(Master, Level::Advanced) + finishGame(2) + quit(),
                     .slave = switchOn(Slave) + together(linkUp(Slave, Level::Advanced), at(5, "off\n"))});
    expectSilenceIn(GameMode::CharacterChoice, site);
}

// The spectator gives the game up, and must not return to it although the master's last word was that it plays.
TEST(BrokenLink, TheSlaveKeepsTimeItselfWhenTheMasterDiesInPlay) {
    const auto start = [](Node pod) { return switchOn(pod) + linkUp(pod, Level::Advanced) + awaitGame(4, 30); };
    const Site site({.master = start(Master) + at(30, "off\n"),
                     .slave = start(Slave) + awaitAttract(kLongestGame) + quit(),
                     .spectator = kStopDrawing + awaitGame(4, 60) + wait(60) + expectSpectatorIdle() + "key ESC\n"});
    EXPECT_THAT(site.gamesOf(Spectator), ElementsAre(4));
}

// The pods play themselves, so that shots, eggs and doors all cross the bad cable.
TEST(BrokenLink, AWholeGameSurvivesTheLossOfATenthOfTheFrames) {
    const auto play = [](Node pod, const Script& fault) {
        return switchOn(pod) + payAndLink() + until("Initialising 4-Player", 2) + fault + "type \"#\"\n" +
               awaitGame(4, kLongestPreGame) + "type \"#\"\n" + awaitAttract(kLongestGame) + quit();
    };
    const Script lose = "fault cable-drop 0.1\n";
    const Site site({.master = play(Master, ""),
                     .slave = play(Slave, lose),
                     .spectator = kStopDrawing + awaitGame(4, kLongestPreGame) + lose + wait(140) +
                                  expectSpectatorIdle() + "key ESC\n"});

    using enum vk7::Character;
    EXPECT_THAT(site.traffic.from<vk7::GameSetupAtom>(Master).at(0).atom.character,
                UnorderedElementsAre(Sting, Stealth, Vega, Blaize));
    for (const Node pod : {Master, Slave}) EXPECT_FALSE(site.traffic.from<vk7::EggCarriedAtom>(pod).empty());
    EXPECT_NEAR(site.traffic.from<vk7::ClockAtom>(Slave).back().time,
                site.traffic.from<vk7::ClockAtom>(Master).back().time, 2);
}

}  // namespace
}  // namespace linked
