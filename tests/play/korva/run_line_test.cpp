// The run line's switches, and the ways the program ends.
#include "korva_fixture.h"

namespace korva_play {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;
using RunLine = Korva;

struct Refused {
    const char* argument;
    const char* reason;
};

TEST_F(RunLine, AnIllegalSwitchEndsTheProgramWithItsTextAndStatus1) {
    const Refused cases[] = {
        {"/CAX", "Illegal runline switch /ca?"}, {"/ca", "Illegal runline switch /ca?"},
        {"/C3", "Illegal runline switch /c?"},   {"-c", "Illegal runline switch /c?"},
        {"/F", "Illegal runline switch /f?"},    {"\\fx", "Illegal runline switch /f?"},
        {"/X", "Illegal runline switch"},        {"/", "Illegal runline switch"},
    };
    for (const Refused& refused : cases) {
        const test::Outcome outcome = play("wait 1\n" + screen("end"), {"/K", refused.argument});
        EXPECT_EQ(outcome.status, 1) << refused.argument;
        EXPECT_THAT(seen("end"), HasSubstr(std::string("**** ") + refused.reason + " (0h0m0s) ****"))
            << refused.argument;
    }
}

TEST_F(RunLine, EverySwitchOfTheGameIsTakenInEitherCase) {
    // The sound list's own switches are played with the list, beside the sounds.
    for (const char* argument : {"/C1", "/c2", "/CAM", "-cAm", "/D", "/F+", "/f-", "/FT", "/j", "\\K", "/NM", "/ns",
                                 "/S-", "/st", "k", "/N", "/vcc"}) {
        // The operator's settings wait for a choice: CONTINUE is under the cursor.
        const std::string settings =
            std::string_view(argument) == "/D" ? "until \"In Operator Screen\" 30\ntap 1 fire\n" : "";
        const test::Outcome outcome = play(settings + kStartUp + "key ESC\nwait 1\n" + screen("end"), {argument});
        EXPECT_EQ(outcome.status, 0) << argument << outcome.errors;
        EXPECT_THAT(seen("end"), HasSubstr("**** User break (0h0m")) << argument;
    }
}

TEST_F(RunLine, TheExitShowsHowLongTheProgramRan) {
    const test::Outcome outcome = play(kStartUp + "wait 65\nkey ESC\nwait 1\n" + screen("end"));
    EXPECT_EQ(outcome.status, 0);
    // From the libraries' opening: the loading's few seconds, most of them the samples, and then the minute.
    EXPECT_THAT(seen("end"), ContainsRegex(R"(\*\*\*\* User break \(0h1m([5-9]|1[0-9])s\) \*\*\*\*)"));
    EXPECT_THAT(seen("end"), HasSubstr("The program exited for the following reason:"));
}

// The start-up screen shows the console and the credit columns until the status screen takes its place.
TEST_F(RunLine, TheConsoleTypeDecidesTheCreditColumns) {
    const std::string afterLoading = "coin 1\nwait 1\n" + screen("credits");
    play("until \": TWO\" 30\n" + screen("loading") + kStartUp + afterLoading, {"/C1"});
    EXPECT_THAT(seen("loading"), HasSubstr(": BR"));
    EXPECT_THAT(seen("credits"), HasSubstr("Credit(0) = 1"));

    configure("CONSOLE_TYPE BR", "CONSOLE_TYPE SV");
    play("until \"Opening NET\" 30\n" + screen("loading") + kStartUp + afterLoading, {"/C1"});
    EXPECT_THAT(seen("loading"), HasSubstr(": SV"));
    EXPECT_THAT(seen("credits"), HasSubstr("Credits = 1"));
}

TEST_F(RunLine, ACameraBuildOpensNoTrackerAndTakesNoCredit) {
    const std::string loaded = "until \"Opening NET\" 30\n" + screen("loading") + kStartUp;
    const test::Outcome outcome = play(loaded + "coin 1\nwait 2\n" + screen("camera"), {"/CAM"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(seen("loading"), HasSubstr("Library : Opening Tracker"));
    EXPECT_THAT(seen("loading"), Not(HasSubstr(": BR")));
    EXPECT_THAT(seen("camera"), Not(HasSubstr("Credit(0)")));
    EXPECT_THAT(seen("camera"), Not(HasSubstr("BL:")));
    const std::string camera = seen("camera");
    const std::size_t first = camera.find("Game Mode : ATTRACT_MODE");
    EXPECT_NE(first, camera.npos);
    EXPECT_EQ(camera.find("Game Mode", first + 1), camera.npos);  // one game, on the first channel alone
}

}  // namespace
}  // namespace korva_play
