// From a WAV file to the headset.
#include <gtest/gtest.h>

#include <cstring>

#include "snd_records.h"
#include "tests/support/sound/sound_rig.h"

namespace {

using cabinet::AudioOutput;

struct SoundPlay : testing::Test {
    SoundPlay() {
        rig.configure(rig.kSoundSection);
        EXPECT_EQ(SND_Open(SND_VERSION), 0);
    }
    ~SoundPlay() override { SND_Close(); }

    INT32 loadFile(const std::string& wav, UINT16 number, VBOOL loop = FALSE, UINT8 card = 1) {
        rig.write("c:\\sound.wav", wav);
        return SND_LoadSound("sound.wav", number, loop, card);
    }
    INT32 load(const test::Tone& tone, UINT16 number, VBOOL loop = FALSE, UINT8 card = 1) {
        return loadFile(test::wavOf(tone), number, loop, card);
    }

    test::SoundRig rig;
};

constexpr double kCentred = 0.5 * 0.7071;

TEST_F(SoundPlay, ASoundKeepsItsPitchLengthAndLevel) {
    for (const test::Tone& tone : {test::Tone{.seconds = 0.5, .rate = 8000},
                                   {.seconds = 0.25, .rate = 22050, .bits = 16},
                                   {.hertz = 1000, .seconds = 2, .rate = 48000, .bits = 16}}) {  // several DMA blocks
        SCOPED_TRACE(tone.rate);
        EXPECT_NEAR(load(tone, 127), tone.seconds * 100 * tone.bits / 8, 1);  // the bytes over the rate
        const auto heard = rig.record([&] {
            SND_StartSound(9, 127, 127, 1);
            rig.wait(tone.seconds + 0.2);
        });
        EXPECT_NEAR(heard.left.hertz(), tone.hertz, tone.hertz * 0.002);
        EXPECT_NEAR(heard.left.secondsSounding(), tone.seconds, 0.003);
        EXPECT_NEAR(heard.left.peak(), kCentred, 0.01);
        EXPECT_EQ(heard.left.samples, heard.right.samples);
        EXPECT_EQ(rig.cards[0].voicesPlaying(), 0U);
    }
}

TEST_F(SoundPlay, EachCardServesItsOwnSeat) {
    load({}, 1, TRUE, 2);
    SND_StartSound(0, 1, 127, 1);
    SND_StartSound(0, 1, 127, 2);
    EXPECT_EQ(rig.record(0.1, AudioOutput::Headset1).left.peak(), 0);
    EXPECT_NEAR(rig.record(0.1, AudioOutput::Headset2).left.peak(), kCentred, 0.01);
}

TEST_F(SoundPlay, ControllersActOnASoundThatIsPlaying) {
    load({}, 1, TRUE);
    SND_StartPitchedSound(4, 1, 64, 12, 1);
    SND_SetChannelPan(4, -64, 1);
    auto heard = rig.record(0.2);
    EXPECT_NEAR(heard.left.hertz(), 882, 1);
    EXPECT_NEAR(heard.left.peak(), 0.25, 0.01);
    EXPECT_EQ(heard.right.peak(), 0);

    SND_SetChannelPan(4, 64, 1);
    SND_SetChannelVolume(4, 64, 1);
    SND_SetChannelPitch(4, 64, 1);  // half a semitone
    SND_SetChannelVolume(5, 0, 1);
    heard = rig.record(0.2);
    EXPECT_NEAR(heard.right.hertz(), 907.8, 1);
    EXPECT_NEAR(heard.right.peak(), 0.125, 0.01);
    EXPECT_EQ(heard.left.peak(), 0);
}

TEST_F(SoundPlay, AStopEndsOnlyItsOwnLoop) {
    load({.hertz = 300, .seconds = 0.1}, 1, TRUE);
    load({.hertz = 500, .seconds = 0.1}, 2, TRUE);
    SND_StartSound(0, 1, 127, 1);
    SND_StartSound(0, 2, 127, 1);
    rig.wait(1);
    SND_StopSound(0, 2, 127, 1);
    EXPECT_NEAR(rig.record(0.5).left.hertz(), 300, 1);
    SND_StopSound(0, 1, 127, 1);
    EXPECT_EQ(rig.record(0.1).left.peak(), 0);
}

TEST_F(SoundPlay, NothingClicks) {
    load({.hertz = 50, .seconds = 0.1, .bits = 16}, 1, TRUE);
    load({.hertz = 50, .seconds = 0.1, .bits = 16}, 2, FALSE);
    const std::function<void()> steps[] = {
        [] { SND_StartSound(0, 1, 127, 1); },    [] { SND_SetChannelVolume(0, 0, 1); },
        [] { SND_SetChannelVolume(0, 127, 1); }, [] { SND_SetChannelPan(0, 64, 1); },
        [] { SND_SetChannelPan(0, 0, 1); },      [] { SND_StopSound(0, 1, 127, 1); },
        [] { SND_StartSound(0, 2, 127, 1); },
    };
    const auto heard = rig.record([&] {
        for (const auto& step : steps) {
            step();
            rig.wait(0.14);
        }
    });
    EXPECT_GT(heard.left.peak(), 0.3);
    EXPECT_LT(heard.left.largestStep(), 0.008);  // the tone's own is 0.0025
}

TEST_F(SoundPlay, AFloodOfLoudSoundsIsLimitedNotWrapped) {
    load({.hertz = 100, .bits = 16, .level = 1}, 1, TRUE);
    for (int i = 0; i < 200; ++i) SND_StartSound(i % 16, 1, 127, 1);
    EXPECT_EQ(rig.cards[0].voicesPlaying(), 48U);
    const auto heard = rig.record(0.3);
    EXPECT_GT(heard.left.peak(), 0.95);
    EXPECT_LT(heard.left.largestStep(), 0.05);  // clipping would make it 0.48
    EXPECT_NEAR(heard.left.hertz(), 100, 1);
}

TEST_F(SoundPlay, ASoundRunsOnWhileNobodyListens) {
    load({}, 1);
    SND_StartSound(0, 1, 127, 1);
    rig.wait(0.75);
    EXPECT_NEAR(rig.record(1).left.secondsSounding(), 0.24, 0.005);
}

TEST_F(SoundPlay, DamagedFilesAreRefused) {
    const std::string good = test::wavOf({.seconds = 0.1});
    const auto with = [&](std::size_t at, std::string bytes) {
        return std::string(good).replace(at, bytes.size(), bytes);
    };
    const auto withChunk = [&](std::string chunk) { return std::string(good).insert(12, chunk); };
    using namespace std::string_literals;
    const struct {
        const char* what;
        std::string wav;
        INT32 result;
    } cases[] = {
        {"empty", "", -7501},
        {"not RIFF", with(0, "RIFX"), -7502},
        {"not WAVE", with(8, "AVI "), -7502},
        {"no format", with(12, "junk"), -7502},
        {"no data", with(36, "junk"), -7502},
        {"compressed", with(20, "\x02"), -7502},
        {"a chunk size that wraps", withChunk("junk\xF8\xFF\xFF\xFF"), -7502},
        {"24 bits", with(34, "\x18"), -7106},
        {"no rate", with(24, "\0\0\0\0"s), -7106},
        {"cut short", good.substr(0, 1000), -7505},
        {"too large", with(40, "\0\0\x90\0"s), -7112},
        {"an odd chunk", withChunk("note\x01\0\0\0x\0"s), 10},
    };
    for (const auto& [what, wav, result] : cases) EXPECT_EQ(loadFile(wav, 1), result) << what;
    EXPECT_EQ(loadFile(good, 512), -7111);
    EXPECT_EQ(SND_LoadSound(std::string(300, 'x').c_str(), 1, FALSE, 1), -7500);
    EXPECT_EQ(pc::openFileCount(), 0);
}

TEST_F(SoundPlay, ReloadingANumberFreesItsMemory) {
    load({.seconds = 2, .rate = 10000}, 1, TRUE);
    SND_StartSound(0, 1, 127, 1);
    load({.seconds = 1, .rate = 10000}, 1);
    SNDFREEMEM memory{};
    ASSERT_EQ(SND_ReturnFreeMem(&memory, 1), 0);
    EXPECT_EQ(memory.free8Bit, 8378608U);
    EXPECT_EQ(memory.largest16Bit, 4189304U);
}

TEST_F(SoundPlay, TheCardHoldsTheRecordsThatWereSent) {
    load({}, 200, TRUE);  // as a program number, this byte looks like a command
    patch sentPatch;
    program sentProgram;
    sampleheader sentHeader;
    SNDI_LastSampleData(&sentPatch, &sentProgram, &sentHeader);

    const auto matches = [](auto upload, const auto& sent) {
        UINT8 bytes[sizeof sent] = {};
        return upload(200, sizeof sent, bytes, 1) == 0 && std::memcmp(bytes, &sent, sizeof sent) == 0;
    };
    EXPECT_TRUE(matches(SNDI_UploadPatch, sentPatch));
    EXPECT_TRUE(matches(SNDI_UploadProgram, sentProgram));
    EXPECT_TRUE(matches(SNDI_UploadHeader, sentHeader));
}

}  // namespace
