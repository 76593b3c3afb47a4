// What the two headsets hear as the program starts, and what a damaged sound script does.
#include "plh_fixture.h"
#include "tests/support/media.h"

namespace play {
namespace {

using testing::HasSubstr;

constexpr double kHighestPeak = 0.891;  // -1 dB of full scale
constexpr double kAudible = 0.004;
constexpr const char* kScript = "home/c/PLH/runfiles/sound.dbs";

struct Sounds : Plh {
    // The first run installs the disk, whose script the test then changes.
    void damageScript(const std::string& text) {
        if (!folder.exists(kScript)) run("", {"/acc"});
        ASSERT_THAT(folder.read(kScript), HasSubstr("SOUND 100 sounds\\vault.wav N 127"));
        folder.write(kScript, text);
    }
};

TEST_F(Sounds, TheVaultShutsInBothHeadsetsOnceTheSamplesAreLoaded) {
    run("record 1 \"first.wav\"\nrecord 2 \"second.wav\"\n" + until("TIME TO PELICAN HEIST", 60) + wait(4), {"/acc"});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    for (const char* name : {"first.wav", "second.wav"}) {
        const test::Recording heard(folder.path(name));
        EXPECT_LT(heard.loudness(0, 1), 0.001) << name << ": nothing before the cards are loaded";
        EXPECT_GT(heard.loudness(0, heard.seconds()), kAudible) << name;
        EXPECT_LT(heard.peak(), kHighestPeak) << name;
    }
}

TEST_F(Sounds, ARecordOutOfRangeIsPassedOverAndAStrayWordEndsTheScript) {
    damageScript(
        "SOUND 300 sounds\\coin.wav N 100\nSOUND 100 sounds\\vault.wav N 127\nMUSIC 4\n"
        "SOUND 74 sounds\\coin.wav N 127\n");
    run("record 1 \"first.wav\"\n" + until("Sound number 300 out of range 0 to 255; record skipped", 60) +
            until("Illegal string in sound file; MUSIC", 5) + until("Runtime Statistics", 60) + key("ESC") + kLeave,
        {"/vd", "/acc"});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_GT(test::Recording(folder.path("first.wav")).loudness(0, 12), kAudible) << "the vault still plays";
}

TEST_F(Sounds, ABrokenRecordEndsTheProgramWithItsReason) {
    struct Case {
        const char *script, *reason;
    };
    for (const Case& c :
         {Case{"SOUND 21 sounds\\coin.wav Q 4\n", "***** Illegal loop character Q in sound 21 *****"},
          {"CDAUDIO 2\nSOUND 21 sounds\\coin.wav", "***** Early EOF encountered loading a model *****"}}) {
        if (!folder.exists(kScript)) run("", {"/acc"});
        folder.write(kScript, c.script);
        run(kLeave, {"/acc"});
        EXPECT_EQ(outcome.status, 1) << c.script << outcome.errors;
        EXPECT_THAT(outcome.output, HasSubstr(c.reason));
    }
}

}  // namespace
}  // namespace play
