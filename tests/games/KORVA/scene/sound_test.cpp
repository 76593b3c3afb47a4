// The sound module against the pod's two sound cards: slots and voices, positional sounds, the fade, the stages'
// ambience, and the script and volume files with the faults that end the program.
#include "games/KORVA/scene/sound.h"

#include <gmock/gmock.h>

#include <functional>

#include "ctrl.h"
#include "fresh_messages.h"
#include "games/KORVA/core/cart.h"
#include "games/KORVA/core/fatal.h"
#include "games/KORVA/core/options.h"
#include "games/KORVA/scene/messages.h"
#include "games/KORVA/scene/timing.h"
#include "pc/memory.h"
#include "pc/runtime.h"
#include "tests/support/fresh_process.h"
#include "tests/support/sound/sound_rig.h"
#include "txt.h"

namespace korva {
namespace {

constexpr UINT8 kFirst = 0, kSecond = 1;
constexpr INT32 kTone = 21, kHum = 36, kLost = 53;  // a second long; looping; not installed

std::string reason;

// What the program ended with, or "did not exit".
std::string exitReasonOf(const std::function<void()>& action) {
    shutDown = [](std::string_view text, bool) { reason = text; };
    try {
        action();
    } catch (const pc::ProgramExit&) {
        return reason;
    }
    return "did not exit";
}

bool messageShown(std::string_view text) {
    for (int row = msg_window.firstRow; row <= msg_window.lastRow; ++row) {
        std::string line;
        for (int column = 0; column < 80; ++column)
            line += static_cast<char>(pc::peek16(0xB8000 + row * 160 + column * 2));
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

struct Sound : testing::Test {
    Sound() {
        rig.configure(std::string(rig.kSoundSection) +
                      "[CTRL]\nFORMAT1 FORMAT_CARD IO_ADDRESS 0x300 MEM_ADDRESS 0xC8000\n"
                      "FORMAT2 FORMAT_CARD IO_ADDRESS 0x308 MEM_ADDRESS 0xC8800\n");
        TXT_SetMode(TXT_MODE_80X50);
        clearMessageWindows();
        rig.write("c:\\tone.wav", test::wavOf({}));
        rig.write("c:\\runfiles\\sound.dbs", "sv.dbs br.dbs\n");
        rig.write("c:\\sv.dbs", "SOUND 21 tone.wav N sv\n");
        rig.write("c:\\br.dbs",
                  "REM the test's sounds\nSOUND 21 tone.wav N a_name_longer_than_nineteen\n"
                  "SOUND 36 tone.wav Yes hum\nSOUND 53 lost.wav N lost\n");
        console_type = 0;
        sound_fade_rate = {0, 0};
        sound_fade_level = {1, 1};
        SOUND_open();
        EXPECT_EQ(SOUND_load_script("runfiles\\sound.dbs"), 0);
        SOUND_set_listener(kFirst, &listener);
    }
    ~Sound() override {
        SOUND_close();
        shutDown = nullptr;
    }

    const SOUNDSLOT& slot(UINT8 number, UINT8 card = kFirst) { return sound_card[card].slot[number]; }

    test::SoundRig rig;
    QRCMAT listener = MAT_IDENTITY;
};

TEST_F(Sound, TheScriptOfTheConsoleLoadsEachSoundWithItsLengthLoopAndName) {
    EXPECT_FLOAT_EQ(SOUND_length(kTone), 1.0f);
    EXPECT_EQ(SOUND_script_flags(kHum), SoundFlag::Looping);
    EXPECT_EQ(SOUND_script_flags(kTone), 0);
    EXPECT_EQ(SOUND_name(kTone), "a_name_longer_than_");
    EXPECT_EQ(SOUND_length(kLost), 0);
    EXPECT_TRUE(messageShown("Error installing sound lost.wav on card 2, error no -7500"));
    EXPECT_EQ(sound_list_highest, kLost);

    console_type = 1;
    EXPECT_EQ(SOUND_load_script("runfiles\\sound.dbs"), 0);
    EXPECT_EQ(SOUND_name(kTone), "sv");
    EXPECT_EQ(SOUND_length(kHum), 0) << "the lengths start again with each script";
}

TEST_F(Sound, APlainSoundPlaysInTheMiddleUntilItsEnd) {
    const UINT8 number = SOUND_start(2, kTone, kAnyVoice, kLoudest);  // game 2 is the first seat's
    EXPECT_EQ(number, 0);
    EXPECT_EQ(slot(number).flags, SoundFlag::Plain);
    SOUND_update();
    const test::StereoTrace heard = rig.record(0.2);
    EXPECT_GT(heard.left.peak(), 0.1);
    EXPECT_NEAR(heard.left.peak(), heard.right.peak(), 0.02);
    EXPECT_EQ(rig.record(0.2, cabinet::AudioOutput::Headset2).left.peak(), 0);

    rig.wait(1);
    SOUND_update();
    EXPECT_EQ(slot(number).flags, 0) << "freed once it ended";
    EXPECT_EQ(SOUND_start(kFirst, kTone, kAnyVoice, kLoudest), number) << "a freed slot is the next one taken";
}

TEST_F(Sound, APositionalSoundPansAndFallsOffWithDistance) {
    struct Case {
        QRCVEC at;
        int volume, pan;
    };
    for (const Case& c : {Case{{0, 2000, 0}, 63, 0},
                          {{0, 1000, 0}, 127, 0},
                          {{0, 500, 300}, 127, 0},
                          {{1e6f, 10, 0}, 0, 64},
                          {{-3000, 3000, 0}, 29, -45}}) {
        const UINT8 number = SOUND_start_at(kFirst, kTone, kAnyVoice, kLoudest, &c.at, 1000);
        ASSERT_NE(number, kNoSlot);
        EXPECT_EQ(std::tuple(int(slot(number).current_volume), int(slot(number).pan)), std::tuple(c.volume, c.pan))
            << c.at.x << " " << c.at.y;
        EXPECT_EQ(slot(number).flags, SoundFlag::Positional);
        SOUND_stop(kFirst, number);
    }
    // The listener turned a quarter to the left: what lay ahead is now on the right.
    listener = {{{0, 1, 0, 0}, {-1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
    const QRCVEC ahead{0, 5000, 0};
    const UINT8 number = SOUND_start_at(kFirst, kTone, kAnyVoice, kLoudest, &ahead, 30000);
    EXPECT_GT(slot(number).pan, 60);
    SOUND_update();
    const test::StereoTrace heard = rig.record(0.2);
    EXPECT_GT(heard.right.peak(), 5 * heard.left.peak());
}

TEST_F(Sound, VoicesAreChosenPastTheReservedAndBusyOnes) {
    for (const int voice : {0, 1, 2}) SOUND_reserve_voice(2, voice);
    for (int start = 0; start < 10; ++start) {
        const UINT8 number = SOUND_start(kFirst, kTone, kAnyVoice, 1);
        EXPECT_EQ(slot(number).voice, 3 + start);
    }
    for (int start = 0; start < 3; ++start) SOUND_start(kFirst, kTone, kAnyVoice, 1);
    EXPECT_EQ(SOUND_start(kFirst, kTone, kAnyVoice, 1), kNoSlot) << "every voice is busy or reserved";

    const UINT8 first = SOUND_start(kFirst, kTone, 0, 1);
    const UINT8 second = SOUND_start(kFirst, kTone, 0, 1);
    EXPECT_EQ(std::tuple(slot(first).voice, slot(second).voice), std::tuple(0, 0)) << "a voice given is taken";
    SOUND_stop(kFirst, first);
    EXPECT_TRUE(sound_card[0].busy & 1);
    SOUND_stop(kFirst, second);
    EXPECT_FALSE(sound_card[0].busy & 1);

    SOUND_stop_all(kFirst);
    EXPECT_EQ(std::tuple(sound_card[0].busy, sound_card[0].reserved, sound_card[0].free_count), std::tuple(0, 1, 32));
}

TEST_F(Sound, SlotsRunOutBeforeVoicesWhenSoundsShareThem) {
    for (int start = 0; start < kSoundSlots; ++start) EXPECT_EQ(SOUND_start(kFirst, kTone, 5, 1), start);
    EXPECT_EQ(SOUND_start(kFirst, kTone, kAnyVoice, 1), kNoSlot);
}

TEST_F(Sound, ACardWithoutAListenerStillFreesTheSlotsOfEndedSounds) {
    for (int start = 0; start < kSoundSlots; ++start) SOUND_start(kSecond, kTone, 4, 1);
    EXPECT_EQ(SOUND_start(kSecond, kTone, 4, 1), kNoSlot);
    rig.wait(1.1);
    SOUND_update();
    EXPECT_EQ(SOUND_start(kSecond, kTone, 4, 1), 31) << "the last freed is the first taken";
}

TEST_F(Sound, ALoopIsStoppedWhenAskedAndOnlyThen) {
    const UINT8 hum = SOUND_start(kFirst, kHum, kAnyVoice, kLoudest);
    rig.wait(2);
    SOUND_update();
    EXPECT_EQ(slot(hum).flags, SoundFlag::Plain | SoundFlag::Looping) << "a loop outlives its length";
    EXPECT_EQ(rig.cards[0].voicesPlaying(), 1U);
    SOUND_stop(kFirst, hum);
    rig.wait(0.5);
    EXPECT_EQ(rig.cards[0].voicesPlaying(), 0U);

    const UINT8 again = SOUND_start(kFirst, kHum, kAnyVoice, kLoudest);
    SOUND_stop_if_playing(kFirst, again);
    EXPECT_EQ(slot(again).flags, 0);
}

TEST_F(Sound, WhatCannotPlayStartsNothing) {
    for (const INT32 number : {kLost, 2, -1, 256, 100000})
        EXPECT_EQ(SOUND_start(kFirst, number, kAnyVoice, 1), kNoSlot);
    EXPECT_TRUE(messageShown("Sound 100000, was not loaded !"));
    EXPECT_TRUE(messageShown("Sound -1, was not loaded !"));
    const QRCVEC here{};
    EXPECT_EQ(SOUND_start_at(kSecond, kTone, kAnyVoice, 1, &here, 1), kNoSlot) << "the second card has no listener";
    EXPECT_EQ(SOUND_start(kFirst, kTone, 16, 1), kNoSlot);
    SOUND_stop(kFirst, 32);
    EXPECT_TRUE(messageShown("Invalid sound number (32) in stop_sound"));
    EXPECT_EQ(sound_card[0].free_count, kSoundSlots);
}

TEST_F(Sound, TheFadeStepsByItsRateAndStopsAtTheEnd) {
    ASSERT_EQ(CTRL_Open(CTRL_VERSION), 0);
    render_rate = 25;
    sound_fade_rate[kFirst] = -0.5f;
    SOUND_update();
    EXPECT_FLOAT_EQ(sound_fade_level[kFirst], 0.98f);
    FLOAT32 fade = -1;
    CTRL_GetFade(1, CTRL_SIGNAL_CD, CTRL_TO_EXTERNAL, CTRL_LEFT, &fade);
    EXPECT_NEAR(fade, 0.98f, 0.01f);
    for (int frame = 0; frame < 60; ++frame) SOUND_update();
    EXPECT_EQ(std::tuple(sound_fade_level[kFirst], sound_fade_rate[kFirst]), std::tuple(0.0f, 0.0f));

    CTRL_SetFade(1, CTRL_SIGNAL_CD, CTRL_TO_EXTERNAL, CTRL_BOTH_CHANNELS, 0.5f);
    SOUND_update();
    CTRL_GetFade(1, CTRL_SIGNAL_CD, CTRL_TO_EXTERNAL, CTRL_LEFT, &fade);
    EXPECT_FLOAT_EQ(fade, 0.5f) << "a finished fade sends nothing more";
    EXPECT_FLOAT_EQ(sound_fade_level[kSecond], 1.0f);
    CTRL_Close();
}

TEST_F(Sound, EachStagePlaysItsOwnAmbienceFromTheFrameAfterItIsEntered) {
    rig.write("c:\\br.dbs", "SOUND 32 tone.wav N moan\nSOUND 33 tone.wav N growl\nSOUND 21 tone.wav N owl\n");
    ASSERT_EQ(SOUND_load_script("runfiles\\sound.dbs"), 0);
    CART cart{};
    cartOf(0, 0) = &cart;
    frame_time = 0.5f;
    sound_ambient_stage[0] = -1;

    SOUND_ambient_process(0);
    EXPECT_EQ(sound_ambient_stage[0], 0);
    EXPECT_EQ(sound_card[0].free_count, kSoundSlots) << "nothing yet on the frame that enters";
    SOUND_ambient_process(0);
    ASSERT_EQ(sound_card[0].free_count, kSoundSlots - 1);
    EXPECT_EQ(slot(0).sound, 32);
    for (int frame = 0; frame < 10; ++frame) SOUND_ambient_process(0);  // the next waits its 5 seconds
    EXPECT_EQ(slot(1).flags, 0);
    SOUND_ambient_process(0);
    EXPECT_EQ(slot(1).sound, 33);

    cart.stage = 1;  // which has no list: the last sound stops
    SOUND_ambient_process(0);
    EXPECT_EQ(slot(1).flags, 0);
    EXPECT_EQ(sound_ambient_stage[0], -1);
    cart.stage = 2;
    SOUND_ambient_process(0);
    SOUND_ambient_process(0);
    EXPECT_EQ(slot(1).sound, 21);
    cartOf(0, 0) = nullptr;
}

TEST_F(Sound, VolumesAreReadByIndexAndTheRestStayFull) {
    rig.write("c:\\runfiles\\volumes.dbs", "REM loudness\nVOLUME 17 90\nVOLUME 0 300\n");
    EXPECT_EQ(SOUND_load_volumes("runfiles\\volumes.dbs"), 0);
    EXPECT_EQ(std::tuple(sound_volume[17], sound_volume[0], sound_volume[24]), std::tuple(90, 300 & 0xFF, 127));
    rig.write("c:\\runfiles\\volumes.dbs", "VOLUME 3 50\nLOUDNESS 4 50\n");
    EXPECT_EQ(SOUND_load_volumes("runfiles\\volumes.dbs"), -2);
    EXPECT_EQ(sound_volume[3], 50);
    EXPECT_THAT(rig.takeOutput(), testing::HasSubstr("Illegal string in sound volumes file; LOUDNESS\n"));
    EXPECT_EQ(SOUND_load_volumes("runfiles\\none.dbs"), -1);
    EXPECT_TRUE(messageShown("Unable to open sound volumes file runfiles\\none.dbs"));
}

TEST_F(Sound, ANumberOutsideTheTableIsPassedOver) {
    rig.write("c:\\br.dbs", "SOUND 300 tone.wav N big\nSOUND -4 tone.wav N small\nSOUND 21 tone.wav N tone\n");
    EXPECT_EQ(SOUND_load_script("runfiles\\sound.dbs"), 0);
    EXPECT_TRUE(messageShown("Sound 300, has no place in the sound table"));
    EXPECT_TRUE(messageShown("Sound -4, has no place in the sound table"));
    EXPECT_FLOAT_EQ(SOUND_length(kTone), 1.0f);
}

TEST_F(Sound, AStrayWordEndsTheScriptAndKeepsWhatWasLoaded) {
    rig.write("c:\\br.dbs", "SOUND 21 tone.wav N tone\nMUSIC 2 tone.wav N\n");
    EXPECT_EQ(SOUND_load_script("runfiles\\sound.dbs"), -2);
    EXPECT_FLOAT_EQ(SOUND_length(kTone), 1.0f);
    EXPECT_THAT(rig.takeOutput(), testing::HasSubstr("Illegal string in sound file; MUSIC\n"));
    rig.write("c:\\runfiles\\sound.dbs", "sv.dbs gone.dbs\n");
    EXPECT_EQ(SOUND_load_script("runfiles\\sound.dbs"), -1);
    EXPECT_TRUE(messageShown("Unable to open sound script file gone.dbs"));
}

TEST(SoundFaults, BrokenFilesEndTheProgramWithTheirReason) {
    struct Case {
        const char *file, *text, *reason;
    };
    for (const Case& c : {Case{"c:\\runfiles\\sound.dbs", "", "Cannot find correct langauge sound file"},
                          {"c:\\br.dbs", "SOUND 21 tone.wav X tone\n", "Illegal loop character X in sound 21"},
                          {"c:\\br.dbs", "SOUND 21 tone.wav N", "Early EOF encountered loading a sound"},
                          {"c:\\runfiles\\volumes.dbs", "VOLUME 25 3\n", "Too many sound volumes loaded"},
                          {"c:\\runfiles\\volumes.dbs", "VOLUME 2", "Early EOF encountered loading a sound volume"}}) {
        test::inFreshProcess([&] {
            test::SoundRig rig;
            rig.configure(rig.kSoundSection);
            rig.write("c:\\tone.wav", test::wavOf({}));
            rig.write("c:\\runfiles\\sound.dbs", "sv.dbs br.dbs\n");
            rig.write(c.file, c.text);
            SOUND_open();
            EXPECT_EQ(exitReasonOf([] {
                          SOUND_load_script("runfiles\\sound.dbs");
                          SOUND_load_volumes("runfiles\\volumes.dbs");
                      }),
                      c.reason);
        });
    }
}

}  // namespace
}  // namespace korva
