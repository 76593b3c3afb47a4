// Whatever happens to the cable or to the other pod, every pod plays on and comes back to attract: a bad cable
// for a whole paired game, and the cable pulled or the partner switched off in each mode of the game.
#include "link_site.h"

namespace korva_play {
namespace {

constexpr double kLongestRest = 300;  // seconds, from the moment of the fault to attract, through a tutorial

const std::string kBackToAttract = "until \"Game Mode : ATTRACT_MODE\" " + std::to_string(kLongestRest) + "\n";

// A rider paired with one who has gone may be given the tutorial: its partner's answer is the last it heard.
const std::string kRideOnAsItComes =
    kDeclineTheTutorial.substr(0, kDeclineTheTutorial.find("until \"Game Mode : PLAY")) + "press 1 walk\n";

struct Moment {
    const char* name;
    std::string reached;  // the slave's script up to the moment, from attract
};

// The slave's rider, to the moment and past it; the event comes at the moment.
const Moment kMoments[] = {
    {"Waiting", kTakeTheSeat + "wait 3\n"},
    {"TutorialChoice", kTakeTheSeat + "until \"Game Mode : TUTORIAL?\" 40\n"},
    {"Play", kTakeTheSeat + kRideOn + "wait 5\n"},
    {"GameEnd", kTakeTheSeat + kRideOn + "until \"Game Mode : GAME_END\" 120\n"},
    {"CheckHi", kTakeTheSeat + kRideOn + "until \"Game Mode : CHECK_HI\" 130\n"},
};

// The rest of the slave's game after the moment, with its cable pulled.
std::string restOfTheGame(const Moment& moment) {
    const std::string name = moment.name;
    if (name == "Waiting") return kRideOnAsItComes + kBackToAttract;
    if (name == "TutorialChoice") return kRideOnAsItComes.substr(kRideOnAsItComes.find("hand")) + kBackToAttract;
    return kBackToAttract;
}

const std::string kMasterRides = kAttract + kTakeTheSeat + kRideOnAsItComes + kBackToAttract + kQuit;
const std::string kCameraFollows =
    kStartUp + "until \"Game Mode : PLAY_GAME\" " + std::to_string(kLongestRest) + "\n" + kBackToAttract + kQuit;

struct Broken : Site, testing::WithParamInterface<Moment> {
    void expectAllBackInAttract(const std::vector<test::Outcome>& outcomes) {
        for (std::size_t pod = 0; pod < outcomes.size(); ++pod) {
            EXPECT_EQ(outcomes[pod].status, 0) << "pod " << pod << outcomes[pod].errors;
            EXPECT_EQ(outcomes[pod].errors, "") << "pod " << pod;
        }
    }
};

INSTANTIATE_TEST_SUITE_P(In, Broken, testing::ValuesIn(kMoments), [](const auto& info) { return info.param.name; });

TEST_P(Broken, APulledCableLeavesEachPodToFinishAlone) {
    const Moment& moment = GetParam();
    const std::string slave = kAttract + moment.reached + "fault cable-unplugged\n" + restOfTheGame(moment) + kQuit;
    expectAllBackInAttract(together({{.arguments = {"/NM", "/NL"}, .script = kMasterRides},
                                     {.arguments = {"/NS", "/NL"}, .script = slave},
                                     {.arguments = {"/CAM"}, .script = kCameraFollows}}));
}

TEST_P(Broken, APartnerSwitchedOffLeavesTheOtherPodAndTheCameraToFinish) {
    const Moment& moment = GetParam();
    expectAllBackInAttract(together({{.arguments = {"/NM", "/NL"}, .script = kMasterRides},
                                     {.arguments = {"/NS", "/NL"}, .script = kAttract + moment.reached},
                                     {.arguments = {"/CAM"}, .script = kCameraFollows}}));
}

// The camera follows the master's game: with the master gone it gives the game up by itself. The clocks stand, so
// that no game ends by its time.
TEST_F(Site, TheCameraGivesUpAGameWhosePodIsSwitchedOff) {
    const std::string master = kAttract + kTakeTheSeat + kRideOn + "wait 5\n";
    const std::string slave = kAttract + kTakeTheSeat + kRideOn + "wait 40\n" + kQuit;
    const std::string camera = kCameraWaits + "wait 4\nuntil \"Game Mode : ATTRACT_MODE\" 20\n" + kQuit;
    const auto outcomes = together({{.arguments = {"/NM", "/NL", "/FT"}, .script = master},
                                    {.arguments = {"/NS", "/NL", "/FT"}, .script = slave},
                                    {.arguments = {"/CAM"}, .script = camera}});
    for (const test::Outcome& outcome : outcomes) EXPECT_EQ(outcome.status, 0) << outcome.errors;
}

struct Noise {
    const char* name;
    const char* fault;
};

// A whole paired game over a cable that loses or damages so many of the frames, on every pod.
class BadCable : public Site, public testing::WithParamInterface<Noise> {};
INSTANTIATE_TEST_SUITE_P(Of, BadCable,
                         testing::Values(Noise{"Corrupt", "fault cable-corrupt 0.2\n"},
                                         Noise{"Drop", "fault cable-drop 0.1\n"}),
                         [](const auto& info) { return info.param.name; });

TEST_P(BadCable, StillLetsEveryPodPlayItsGameToTheEnd) {
    const std::string fault = GetParam().fault;
    const std::string ride = fault + kAttract + kTakeTheSeat + kRideOn + kBackToAttract + kQuit;
    const auto outcomes = together({{.arguments = {"/NM", "/NL"}, .script = ride},
                                    {.arguments = {"/NS", "/NL"}, .script = ride},
                                    {.arguments = {"/CAM"}, .script = fault + kCameraFollows}});
    for (const test::Outcome& outcome : outcomes) EXPECT_EQ(outcome.status, 0) << outcome.errors;
}

}  // namespace
}  // namespace korva_play
