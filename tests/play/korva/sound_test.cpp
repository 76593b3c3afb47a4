// What the riders hear from the sound cards, and the operator's list of every sound.
#include "korva_fixture.h"
#include "tests/support/media.h"

namespace korva_play {
namespace {

using testing::HasSubstr;
using testing::Not;
using Sounds = Korva;

constexpr double kHighestPeak = 0.891;  // -1 dB of full scale
constexpr double kAudible = 0.004;      // over a second that a sound plays in

// Without the discs, whose attract music would cover the chime.
TEST_F(Sounds, ACoinChimesInItsSeatsHeadsetAlone) {
    play("fault disc-removed 1\nfault disc-removed 2\n" + kStartUp +
         "record 1 \"first.wav\"\nrecord 2 \"second.wav\"\nwait 0.5\ncoin 1\nwait 1.5\n");
    const test::Recording first(folder.path("first.wav")), second(folder.path("second.wav"));
    EXPECT_LT(first.loudness(0, 0.4), 0.001);
    EXPECT_GT(first.loudness(0.5, 1.5), kAudible);
    EXPECT_LT(first.peak(), kHighestPeak);
    EXPECT_LT(second.loudness(0, 2), 0.001) << "two credit columns: the other seat hears nothing";
}

// Without its disc, so that the gun is heard alone.
TEST_F(Sounds, EachPullOfTheTriggerWhileWaitingFiresTheGun) {
    play("fault disc-removed 1\n" + kStartUp +
         "coin 1\nwait 1\ntap 1 start\nuntil \"WAITING_GAME\" 2\nwait 1\nrecord 1 \"gun.wav\"\nwait 0.5\n"
         "tap 1 fire\nwait 1\n");
    const test::Recording gun(folder.path("gun.wav"));
    EXPECT_LT(gun.loudness(0, 0.45), 0.001);
    EXPECT_GT(gun.loudness(0.5, 0.9), kAudible);
    EXPECT_LT(gun.peak(), kHighestPeak);
}

// The operator's keys of keyboard mode drive the list.
TEST_F(Sounds, TheSoundListPlaysAnySoundAndThenLetsTheStartUpGoOn) {
    for (const char* argument : {"/S", "/sx", "/SOUND"}) {
        const test::Outcome outcome =
            play("until \"Sound = 0   bonus\" 30\nkey DOWN\nwait 0.2\n" + screen("last") +
                     "record 1 \"list.wav\"\nkey RIGHT\nwait 1.5\nkey LEFT\n" + kStartUp + "key ESC\nwait 1\n",
                 {argument, "/K"});
        EXPECT_EQ(outcome.status, 0) << argument << outcome.errors;
        EXPECT_THAT(seen("last"), HasSubstr("Sound = 104 time")) << "from the first back round to the last";
        EXPECT_GT(test::Recording(folder.path("list.wav")).loudness(0, 1.5), kAudible) << argument;
    }
}

// Without keyboard mode the arrows do nothing there, and the list stays until the operator breaks off.
TEST_F(Sounds, WithoutKeyboardModeTheSoundListIsLeftOnlyByABreak) {
    const test::Outcome outcome = play(
        "until \"Sound = 0   bonus\" 30\nkey DOWN\nkey LEFT\nwait 1\n" + screen("list") + "key ESC\nwait 1\n", {"/S"});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(seen("list"), HasSubstr("Sound = 0   bonus"));
    EXPECT_THAT(seen("list"), Not(HasSubstr("Audio Reset")));
}

}  // namespace
}  // namespace korva_play
