#include "games/VK7/scene/sound.h"

#include <gmock/gmock.h>

#include "../core/fresh_game.h"
#include "games/VK7/core/arena.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/core/views.h"
#include "games/VK7/scene/announcer.h"
#include "games/VK7/scene/beacons.h"
#include "games/VK7/scene/voice_table.h"
#include "tests/support/fresh_process.h"
#include "tests/support/sound/sound_rig.h"

namespace vk7 {
namespace {

using cabinet::AudioOutput;

constexpr Sound kHum = Sound::Thunder;  // loops in these tests; the others last a second

struct GameSounds : FreshGame {
    GameSounds() {
        rig.configure(rig.kSoundSection);
        rig.write("c:\\tone.wav", test::wavOf({}));
        rig.write("c:\\quiet.wav", test::wavOf({.level = 0}));
        rig.write("c:\\runfiles\\sound.vk7",
                  "SOUND 21 tone.wav N\nSOUND 36 tone.wav Y\nSOUND 10 tone.wav N\n"
                  "SOUND 52 quiet.wav N\nSOUND 53 lost.wav N\n");
        SOUND_open();
        SOUND_set_listener(1, 0);
        for (UINT8& volume : volumes) volume = kFullVolume;
    }
    ~GameSounds() override { SOUND_close(); }

    test::StereoTrace listen() {
        SOUND_update();
        rig.wait(0.05);
        return rig.record(0.1);
    }

    test::SoundRig rig;
};

TEST(Hearing, FallsOffBeyondTheRangeAndPansToTheSide) {
    struct Case {
        QRCVEC source;
        int volume, pan;
    };
    for (const Case& c : {Case{{0, 10000, 0}, 63, 0},
                          {{0, -4000, 0}, 127, 0},
                          {{}, 127, 0},
                          {{20000, 100, 0}, 31, 63},
                          {{-3000, 3000, 0}, 127, -45}}) {
        const Heard heard = hear(MAT_IDENTITY, c.source, 5000);
        EXPECT_EQ(std::tuple(heard.volume, heard.pan), std::tuple(c.volume, c.pan));
    }
}

TEST_F(GameSounds, APlacedSoundFollowsItsSourceAndTheListener) {
    GameSound shot = SOUND_game_3d(0, Sound::Shot, kFullVolume, {9000, 0, 0});
    const auto right = listen();
    EXPECT_GT(right.right.peak(), 10 * right.left.peak());

    shot.moveTo({-60000, 0, 0});
    EXPECT_NEAR(listen().left.peak(), right.right.peak() / 2, 0.02);
    views[0].setEye({-70000, 0, 0});
    EXPECT_NEAR(listen().right.peak(), right.right.peak(), 0.02);

    EXPECT_TRUE(shot.playing());
    rig.wait(1);
    EXPECT_FALSE(shot.playing());
}

TEST_F(GameSounds, ASoundReachesTheSeatsOfItsGame) {
    SOUND_game_2d(1, kHum, kFullVolume);
    EXPECT_EQ(listen().left.peak(), 0);
    EXPECT_GT(rig.record(0.1, AudioOutput::Headset2).left.peak(), 0.1);
    SOUND_stop_all(2);
    rig.wait(0.5);
    EXPECT_EQ(rig.record(0.1, AudioOutput::Headset2).left.peak(), 0);

    currentGames = 1;
    EXPECT_THAT(SOUND_game_2d(0, Sound::Shot, kFullVolume).voice, testing::ElementsAre(0, 0));
}

TEST_F(GameSounds, ChannelsAndVoicesRunOutAndComeBack) {
    for (int voice = 0; voice < 16; ++voice) EXPECT_EQ(SOUND_play_2d(1, Sound::Shot, kAnyChannel, 1), voice);
    EXPECT_EQ(SOUND_play_2d(1, Sound::Shot, kAnyChannel, 1), kNoVoice);
    for (int voice = 16; voice < 32; ++voice) EXPECT_EQ(SOUND_play_2d(1, kHum, 3, 1), voice);
    EXPECT_EQ(SOUND_play_2d(1, Sound::Shot, 3, 1), kNoVoice);

    rig.wait(1.1);
    SOUND_update();
    int started = 0;
    while (SOUND_play_2d(1, Sound::Shot, kAnyChannel, 1) != kNoVoice) ++started;
    EXPECT_EQ(started, 15) << "the loops keep their channel";
}

TEST_F(GameSounds, WhatCannotPlayStartsNothing) {
    EXPECT_THAT(rig.takeOutput(), testing::HasSubstr("Error installing sound lost.wav on card 2, error no -7500\n"));
    for (const int number : {53, 2, -1, 256}) EXPECT_EQ(SOUND_play_2d(1, Sound(number), 0, 1), kNoVoice);
    EXPECT_EQ(SOUND_play_3d(2, Sound::Shot, 0, 1, {}, 1), kNoVoice) << "card 2 has no listener";
    EXPECT_EQ(SOUND_play_2d(1, Sound::Shot, 16, 1), kNoVoice);
    EXPECT_FALSE(SOUND_announce(0, Speech::FindMeLeft));

    EXPECT_EQ(SOUND_play_2d(3, Sound::Shot, 0, 1), kNoVoice);
    SOUND_stop(0, kNoVoice);
    SOUND_stop(2, 0);
    EXPECT_EQ(
        rig.takeOutput(),
        "2d SOUND, snum = 21, card = 3 \nI'm not doing anything to sound number 255!!\nstop SOUND illegal player\n");
}

TEST_F(GameSounds, APitchedSoundFollowsItsValue) {
    const auto valueOf = [](int semitones) { return (semitones + 64) * 128 + 63; };
    const Voice voice = SOUND_play_2d(1, kHum, kAnyChannel, kFullVolume, SoundFlag::Pitched, valueOf(12));
    EXPECT_NEAR(listen().left.hertz(), 882, 10);
    SOUND_set_value(1, voice, valueOf(-12));
    listen();
    EXPECT_NEAR(listen().left.hertz(), 220.5, 10);
}

// The announcer keeps its last line, and the time that it ends, for the program's life; so this test speaks in a
// process of its own.
TEST_F(GameSounds, ALineTurnsTheEffectsDownAndHoldsOtherLinesOff) {
    test::inFreshProcess([&] {
        SOUND_play_2d(1, kHum, 5, kFullVolume);
        const double full = listen().left.peak();

        EXPECT_TRUE(SOUND_announce(0, Speech::Welcome));
        EXPECT_NEAR(listen().left.peak(), 0.6 * full, 0.01);
        EXPECT_FALSE(SOUND_announce(0, Speech::Welcome));
        EXPECT_TRUE(SOUND_announce(1, Speech::Welcome));
        EXPECT_TRUE(SOUND_announce_3d(0, Speech::Welcome, {}));
        EXPECT_TRUE(SOUND_announce_now(0, Speech::Welcome));
        EXPECT_FALSE(announceOverride);

        rig.wait(1.1);
        SOUND_update();
        EXPECT_NEAR(listen().left.peak(), full, 0.01);
        EXPECT_TRUE(SOUND_announce(0, Speech::Welcome));
    });
}

// The beacons' pulse runs on for the program's life, so this test starts it in a process of its own.
TEST_F(GameSounds, AFlaggedBeaconSoundsOnceAPulseForAGameWithOpenPits) {
    test::inFreshProcess([&] {
        SOUND_set_listener(2, 2);
        game_mode = {GameMode::Play, GameMode::Play};
        beaconsMuted[1] = true;
        beaconFlag[3] = true;
        for (int pass = 0; pass < 98; ++pass) GFX_beacon_pulse();
        EXPECT_EQ(rig.cards[0].voicesPlaying(), 0U);

        for (int pass = 0; pass < 200; ++pass) GFX_beacon_pulse();
        EXPECT_EQ(std::tuple(rig.cards[0].voicesPlaying(), rig.cards[1].voicesPlaying()), std::tuple(1U, 0U));
    });
}

}  // namespace
}  // namespace vk7
