#include <gmock/gmock.h>

#include <csignal>
#include <sstream>

#include "tests/support/run.h"
#include "tests/support/site_list.h"

using testing::AllOf;
using testing::Gt;
using testing::HasSubstr;
using testing::Lt;

namespace {

struct Pod {
    int rounds = 90;
    std::string quirk;
};

std::vector<test::Outcome> runSite(const std::vector<Pod>& pods) {
    const test::ScratchFolder folder;
    const std::string list = test::freeSiteList(pods.size());
    std::vector<std::future<test::Outcome>> running;
    for (const auto& [rounds, quirk] : pods) {
        running.push_back(
            test::start(folder, {test::builtPath("test-bin/site_chatter"),
                                 {list, std::to_string(running.size() + 1), std::to_string(rounds), quirk}}));
    }
    std::vector<test::Outcome> outcomes;
    for (auto& pod : running) outcomes.push_back(pod.get());
    return outcomes;
}

// How many blocks a pod heard, by sender and kind: "2 group".
using Tally = std::map<std::string, int>;

Tally tally(const test::Outcome& pod) {
    Tally counts;
    std::istringstream lines(pod.output);
    for (std::string time, sender, kind, number; lines >> time >> sender >> kind >> number;)
        ++counts[sender + ' ' + kind];
    return counts;
}

TEST(InStep, EveryBlockReachesJustThePodsThatItIsMeantFor) {
    const auto pods = runSite({{}, {}, {}});
    EXPECT_EQ(tally(pods[0]), (Tally{{"2 everyone", 30},
                                     {"2 group", 30},
                                     {"2 first", 30},
                                     {"3 everyone", 30},
                                     {"3 group", 30},
                                     {"3 first", 30}}));
    EXPECT_EQ(tally(pods[1]), (Tally{{"1 everyone", 30}, {"1 group", 30}, {"3 everyone", 30}, {"3 group", 30}}));
    EXPECT_EQ(tally(pods[2]), (Tally{{"1 everyone", 30}, {"2 everyone", 30}}));
    for (const auto& pod : pods) EXPECT_EQ(pod.errors, "");
}

TEST(InStep, ARunWithLossesRepeatsExactlyHoweverTheHostSchedulesIt) {
    const auto first = runSite({{.quirk = "deaf"}, {.quirk = "drop"}, {}});
    const auto second = runSite({{.quirk = "deaf"}, {.quirk = "drop"}, {.quirk = "slow"}});
    for (int pod = 0; pod < 3; ++pod) EXPECT_EQ(first[pod].output, second[pod].output);

    EXPECT_THAT(tally(first[0])["3 everyone"], AllOf(Gt(20), Lt(30)));  // the deaf pod's ring overflowed
    EXPECT_THAT(first[0].output, HasSubstr(" 3 first 89\n"));
    EXPECT_THAT(tally(first[1])["1 everyone"], AllOf(Gt(5), Lt(25)));
    EXPECT_THAT(tally(first[2])["2 everyone"], AllOf(Gt(5), Lt(25)));
}

TEST(InStep, AnUnpluggedPodIsCutOffBothWaysAndACorruptingLeadSpoilsWhatItReceives) {
    const auto pods = runSite({{}, {.quirk = "unplugged"}, {.quirk = "corrupt"}});
    EXPECT_EQ(tally(pods[0])["2 everyone"], 20);
    EXPECT_EQ(tally(pods[1])["1 everyone"], 20);
    EXPECT_EQ(tally(pods[0])["3 everyone"], 30);
    EXPECT_EQ(tally(pods[2]), (Tally{{"1 corrupt", 30}, {"2 corrupt", 20}}));
}

TEST(InStep, APodThatEndsReleasesTheOthers) {
    const auto pods = runSite({{}, {.rounds = 9}, {.rounds = 0, .quirk = "slow"}});
    EXPECT_EQ(tally(pods[0]), (Tally{{"2 everyone", 3}, {"2 group", 3}, {"2 first", 3}}));
    for (const auto& pod : pods) EXPECT_EQ(pod.errors, "");
}

TEST(InStep, APodThatIsKilledIsNamedAndTheRestGoOn) {
    const auto pods = runSite({{}, {}, {.quirk = "killed"}});
    EXPECT_EQ(pods[2].status, 128 + SIGKILL);
    EXPECT_THAT(pods[0].errors,
                testing::MatchesRegex("pod: node 3 [^ ]* has stopped answering; going on without it\n"));
    EXPECT_EQ(pods[1].errors, pods[0].errors);
    EXPECT_EQ(tally(pods[0])["2 everyone"], 30);
}

}  // namespace
