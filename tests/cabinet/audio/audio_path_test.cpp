#include <gtest/gtest.h>

#include "tests/support/sound/sound_rig.h"

namespace {

using cabinet::AudioOutput;

// Seat 1's drive plays 100 Hz and seat 2's 500 Hz, at half of full scale.
struct AudioPath : testing::Test {
    AudioPath() {
        const std::vector tracks = {test::wavOf({.hertz = 100, .seconds = 4, .bits = 16}),
                                    test::wavOf({.hertz = 500, .seconds = 4, .bits = 16})};
        for (const int seat : {0, 1}) {
            rig.setMixer(seat, 0x90, 0);  // no effects
            rig.insertDisc(seat, tracks);
            rig.cds[seat].play(seat * 300, 300);
        }
    }

    double level(AudioOutput output) { return rig.record(0.05, output).left.peak(); }
    double pitch(AudioOutput output) { return rig.record(0.2, output).left.hertz(); }

    test::SoundRig rig;
};

TEST_F(AudioPath, FollowsTheSwitches) {
    EXPECT_NEAR(pitch(AudioOutput::Headset1), 100, 1);
    EXPECT_NEAR(pitch(AudioOutput::Headset2), 500, 1);
    EXPECT_EQ(level(AudioOutput::Speaker), 0);

    rig.setMixer(0, 0x92, 0x3F);  // CD to the external bus
    EXPECT_EQ(level(AudioOutput::Headset1), 0);
    EXPECT_NEAR(level(AudioOutput::Speaker), 0.5, 0.005);
    EXPECT_NEAR(level(AudioOutput::Seat1), 0.5, 0.005);

    rig.setMixer(0, 0x97, 0x1F);  // and that bus to the headset, as the games have it
    rig.setMixer(0, 0x81, 21);
    EXPECT_NEAR(level(AudioOutput::Headset1), 0.167, 0.005);
    EXPECT_NEAR(level(AudioOutput::Seat1), 0.167, 0.005);
    EXPECT_NEAR(level(AudioOutput::Speaker), 0.5, 0.005);
}

TEST_F(AudioPath, SeatTwoReachesTheSpeakerThroughAux1) {
    rig.setMixer(1, 0x92, 0x3F);
    EXPECT_EQ(level(AudioOutput::Speaker), 0);
    EXPECT_NEAR(pitch(AudioOutput::Seat2), 500, 1);
    rig.setMixer(0, 0x93, 0x3F);
    EXPECT_NEAR(pitch(AudioOutput::Speaker), 500, 1);
}

TEST_F(AudioPath, AMonoHeadsetHearsBothSidesAlike) {
    rig.setMixer(0, 0x92 | 0x20, 0);
    EXPECT_EQ(level(AudioOutput::Headset1), 0);
    rig.ports.out8(0x304, 0x18);
    EXPECT_NEAR(level(AudioOutput::Headset1), 0.25, 0.005);
}

TEST_F(AudioPath, AFadeInCoarseStepsIsSmooth) {
    const auto heard = rig.record([&] {
        for (const std::uint8_t step : {31, 20, 8, 0}) {
            rig.setMixer(0, 0x92, step);
            rig.wait(0.1);
        }
    });
    EXPECT_NEAR(heard.left.secondsSounding(), 0.3, 0.005);
    EXPECT_LT(heard.left.largestStep(), 0.01);  // the tone's own is 0.007
}

TEST_F(AudioPath, TheSirenIsHeardWhateverTheMixerSays) {
    rig.memory.write8(0xC8800 + 1029, 0x10);
    rig.memory.write8(0xC8800 + 1024, 1);
    EXPECT_NEAR(rig.record(0.5, AudioOutput::Speaker).left.hertz(), 1050, 10);
}

TEST_F(AudioPath, KeepsExactTime) {
    std::size_t samples = 0;
    const auto claim = rig.path.listen(AudioOutput::Speaker, [&](auto pcm) { samples += pcm.size(); });
    rig.wait(32);
    EXPECT_EQ(samples, 32U * 44100 * 2);
}

}  // namespace
