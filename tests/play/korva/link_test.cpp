// Two pods linked over the cable: their roles, the master's hi-score table on the slave, and games paired across.
#include "link_site.h"

namespace korva_play {
namespace {

using testing::HasSubstr;

constexpr char kScores[] = "home/c/KORVA/runfiles/hiscores.dbs";

std::string table(const std::string& name, int best) {
    std::string text;
    for (int row = 0; row < 20; ++row) text += std::to_string(best - 100 * row) + "    " + name + "\r\n";
    return text;
}

struct Pair : Site {
    using Listener = Site::Listener;
    std::array<test::Outcome, 2> together(const std::array<test::Run, 2>& runs, const Listener& listener = {}) {
        const auto outcomes = Site::together({runs[0], runs[1]}, listener);
        return {outcomes[0], outcomes[1]};
    }
    std::string seen(int pod, const std::string& name) const { return Site::seen(Pod(pod), name); }
};

TEST_F(Pair, TheSlaveTakesTheMastersHiScoreTableAndSavesIt) {
    pods[0].write(kScores, table("MAS", 9000));
    pods[1].write(kScores, table("SLV", 1900));
    const auto [master, slave] =
        together({{{.arguments = {"/NM"}, .script = kStartUp + "wait 3\n" + screen("master") + kQuit},
                   {.arguments = {"/NS"}, .script = kStartUp + "wait 3\n" + screen("slave") + kQuit}}});
    EXPECT_EQ(master.status, 0) << master.errors;
    EXPECT_EQ(slave.status, 0) << slave.errors;
    EXPECT_THAT(seen(0, "master"), HasSubstr("KORVA : Master"));
    EXPECT_THAT(seen(1, "slave"), HasSubstr("KORVA : Slave"));
    EXPECT_EQ(pods[Slave].read(kScores), table("MAS", 9000));
    EXPECT_EQ(pods[Master].read(kScores), table("MAS", 9000));  // a master keeps its own
}

// Both seats of each pod ride, the slave's 15 s before the master's: four games at once. Each pod's first rider to
// finish beats the last row of the master's table; the slave's rider enters no initials and does so first, the
// master's enters A's and goes out to the slave later, so after the game the slave holds the master's table.
TEST_F(Pair, FourGamesRunTwoAPodAndAfterAGameTheSlaveHoldsTheMastersTable) {
    std::string top;
    for (int row = 0; row < 19; ++row) top += "99999   TOP\r\n";
    pods[0].write(kScores, top + "0       TOP\r\n");
    pods[1].write(kScores, table("SLV", 1900));
    const std::string ride = "coin 1\ncoin 2\nwait 1\ntap 1 start\ntap 2 start\n" + kBothDeclineTheTutorial +
                             "press 1 walk\npress 2 walk\nwait 5\n" + screen("playing") +
                             "until \"Game Mode : CHECK_HI\" 200\nwait 1\n";
    std::string initials;
    for (int letter = 0; letter < 3; ++letter) initials += "tap 1 fire\ntap 2 fire\nwait 0.6\n";
    const auto [master, slave] =
        together({{{.arguments = {"/NM"}, .script = kAttract + "wait 15\n" + ride + initials + "wait 40\n" + kQuit},
                   {.arguments = {"/NS"}, .script = kAttract + ride + "wait 70\n" + kQuit}}});
    EXPECT_EQ(master.status, 0) << master.errors;
    EXPECT_EQ(slave.status, 0) << slave.errors;
    for (const int pod : {0, 1}) {
        const std::string playing = seen(pod, "playing");
        int games = 0;
        for (auto at = playing.find("PLAY_GAME"); at != playing.npos; at = playing.find("PLAY_GAME", at + 1)) ++games;
        EXPECT_EQ(games, 2) << "pod " << pod;
    }
    const std::string table = pods[Master].read(kScores);
    EXPECT_THAT(table, testing::ContainsRegex("^(99999   TOP\r\n){19}[1-9][0-9]* +A"));
    EXPECT_EQ(pods[Slave].read(kScores), table);
}

// The game end goes out in the pass's own packet and ten more, so that a camera that loses a few still hears it.
TEST_F(Pair, AGameEndGoesOutInElevenPackets) {
    const std::string ride = kAttract + kTakeTheSeat + kRideOn +
                             "wait 3\nkey F1\nkey F8\nuntil \"Game Mode : GAME_END\" 5\n" + "wait 2\n" +
                             screen("ended") + kQuit;
    const auto [master, slave] = together(
        {{{.arguments = {"/NM"}, .script = ride}, {.arguments = {"/NS"}, .script = kStartUp + "wait 90\n" + kQuit}}});
    EXPECT_EQ(master.status, 0) << master.errors;
    EXPECT_EQ(slave.status, 0) << slave.errors;
    EXPECT_THAT(seen(0, "ended"), HasSubstr("GAME_END"));
    EXPECT_EQ(gameEndFrames, 11);
}

// Without /NM or /NS the pods wait for each other and elect: the greater Ethernet address is the master.
TEST_F(Pair, TwoPodsThatWaitForTheLinkElectOneMaster) {
    const std::string script = kStartUp + "wait 2\n" + screen("roles") + kQuit;
    const auto [first, second] =
        together({{{.arguments = {"/NL"}, .script = script}, {.arguments = {"/NL"}, .script = script}}});
    EXPECT_EQ(first.status, 0) << first.errors;
    EXPECT_EQ(second.status, 0) << second.errors;
    const std::string one = seen(0, "roles"), two = seen(1, "roles");
    EXPECT_THAT(one + two, HasSubstr("KORVA : Master"));
    EXPECT_THAT(one + two, HasSubstr("KORVA : Slave"));
    EXPECT_NE(one.find("KORVA : Master") != one.npos, two.find("KORVA : Master") != two.npos);
}

// A rider on each pod starts, the slave's 4 s after the master's. With /NL the slave's game asks for a partner, the
// master's answers with its countdown, and both leave the wait together: 17 s after the slave's rider came, where a
// game alone waits 21.
TEST_F(Pair, WithTheLinkWaitAGameOnEachPodPairsAndTheyStartTogether) {
    const std::string attract = "until \"Game Mode : ATTRACT_MODE\" 30\n";
    const std::string ride = "coin 1\nwait 1\ntap 1 start\nuntil \"Game Mode : WAITING_GAME\" 5\n";
    for (const bool paired : {true, false}) {
        SCOPED_TRACE(paired);
        std::vector<std::string> master{"/NM"}, slave{"/NS"};
        if (paired) master.push_back("/NL"), slave.push_back("/NL");
        const auto [first, second] = together(
            {{{.arguments = master, .script = attract + ride + "wait 22\n" + kQuit},
              {.arguments = slave, .script = attract + "wait 4\n" + ride + "wait 18.5\n" + screen("waited") + kQuit}}});
        EXPECT_EQ(first.status, 0) << first.errors;
        EXPECT_EQ(second.status, 0) << second.errors;
        EXPECT_EQ(seen(1, "waited").find("WAITING_GAME") == std::string::npos, paired);
    }
}

// Once the pair is up, a stranger on the group sends hi-score rows of its own and tells the pods to be slaves, which
// would have the master take the rows too. Neither pod obeys, and both keep the master's table.
TEST_F(Pair, AStrangerOnTheGroupIsNotObeyed) {
    pods[0].write(kScores, table("MAS", 9000));
    pods[1].write(kScores, table("SLV", 1900));
    const auto stranger = [steps = 0](Station& station) mutable {
        if (!station.heardTableRows() || ++steps % 100 != 0) return;
        using namespace korva;
        station.send({HiscoreAtom{0, 99990, {25, 25, 25}}, CommandAtom{kCommandBeSlave, 0, 0, 0},
                      CommandAtom{kCommandCreditMode, 0, 1, 0}});
    };
    const std::string script = kStartUp + "wait 6\n" + kQuit;
    const auto [master, slave] =
        together({{{.arguments = {"/NM"}, .script = script}, {.arguments = {"/NS"}, .script = script}}}, stranger);
    EXPECT_EQ(master.status, 0) << master.errors;
    EXPECT_EQ(slave.status, 0) << slave.errors;
    EXPECT_EQ(pods[0].read(kScores), table("MAS", 9000));
    EXPECT_EQ(pods[1].read(kScores), table("MAS", 9000));
}

}  // namespace
}  // namespace korva_play
