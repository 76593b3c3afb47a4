#include <gtest/gtest.h>

#include <random>

#include "boards/sound/kernel.h"
#include "snd.h"
#include "tests/support/sound/sound_rig.h"

namespace {

using namespace boards::sound;

TEST(SoundBoard, WorksAgainAfterGarbageOnEveryPort) {
    test::SoundRig rig;
    rig.configure(rig.kSoundSection);
    rig.write("c:\\a.wav", test::wavOf({.hertz = 400, .seconds = 0.01, .rate = 20000}));
    std::mt19937 random(1);
    ASSERT_EQ(SND_Open(SND_VERSION), 0);
    for (UINT16 number = 0; number < 128; ++number) SND_LoadSound("a.wav", number, number % 2, 1);
    SND_Close();

    rig.record([&] {
        for (int i = 0; i < 60'000; ++i) {
            const bool anyPort = i > 50'000;  // which soon stops the kernel
            rig.ports.out8(0x332, i / 500 % 2 ? 0x81 : 0x85);
            rig.ports.out8(anyPort ? 0x330 + random() % 6 : 0x333, random());
            rig.wait(20e-6);
        }
    });

    ASSERT_EQ(SND_Open(SND_VERSION), 0);
    SND_LoadSound("a.wav", 1, TRUE, 1);
    SND_StartSound(0, 1, 127, 1);
    EXPECT_NEAR(rig.record(0.1).left.peak(), 0.35, 0.02);
}

TEST(SoundBoard, AVoiceStaysInsideItsSampleWhateverTheHeaderSays) {
    const pc::Bytes data(5, 0xFF);
    constexpr std::uint32_t kFar = 0xFFFFFFF;
    const SampleHeader headers[] = {
        {.resolution = 0x60, .start = kFar, .loopEnd = kFar, .end = kFar, .type = 8},
        {.loopStart = 64, .loopEnd = 16, .end = kFar, .frequencyBias = 0x7FFF, .type = 8},
        {.loopStart = 16, .loopEnd = 32, .frequencyBias = 10240, .type = 8},
        {},
    };
    for (const auto& header : headers) {
        for (const double semitones : {-60.0, 67.0}) {
            Voice voice(std::make_shared<Sample>(header, data));
            audio::Block block{};
            voice.addBlockTo(block, semitones, {1, 1});
            for (const float sample : block[audio::Left]) ASSERT_LE(std::abs(sample), 1.2F);
        }
    }
}

}  // namespace
