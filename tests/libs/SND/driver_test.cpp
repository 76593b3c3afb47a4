// The bytes on the ports, against a card that does only what a test tells it.
#include <gmock/gmock.h>

#include <deque>

#include "snd_driver.h"
#include "snd_records.h"
#include "tests/support/sound/tone.h"
#include "tests/support/test_pc.h"

namespace {

using testing::ElementsAre;

struct PuppetCard final : pc::PortDevice {
    std::uint8_t in8(std::uint16_t offset) override {
        if (offset == 2) return (ready ? 0x02 : 0) | (onHostChannel ? 0x04 : 0);
        if (offset == 4) return index;
        if (offset == 5) return index == 0 && !saying.empty() ? 0x82 : 0;
        if (offset != 3 || saying.empty()) return 0;
        const std::uint8_t byte = saying.front();
        saying.pop_front();
        return byte;
    }
    void out8(std::uint16_t offset, std::uint8_t value) override {
        if (offset == 2) prefix = value;
        if (offset == 3) (std::exchange(prefix, 0) == 0x85 ? synth : host).push_back(value);
        if (offset == 4) index = value;
    }

    bool ready = true, onHostChannel = true;
    std::uint8_t index = 0, prefix = 0;
    std::deque<std::uint8_t> saying;
    pc::Bytes host, synth;
};

struct SoundDriver : testing::Test {
    SoundDriver() { EXPECT_EQ(SND_OpenHostDriver(0x330, 12, 1), 0); }

    void say(const pc::Bytes& bytes) {
        card.saying.assign(bytes.begin(), bytes.end());
        pod.interrupts.raise(12);
    }

    test::Pc pod;
    PuppetCard card;
    pc::Claim claim = pod.ports.claim(0x330, 6, card);
};

TEST_F(SoundDriver, SendsMidiMessages) {
    const auto sent = [&](INT32 result) {
        EXPECT_EQ(result, 0);
        return std::exchange(card.synth, {});
    };
    EXPECT_THAT(sent(SND_StartSound(3, 130, 100, 1)), ElementsAre(0xC3, 2, 0x93, 60, 100));
    EXPECT_THAT(sent(SND_StopPitchedSound(15, 7, 255, -12, 1)), ElementsAre(0xCF, 7, 0x8F, 48, 127));
    EXPECT_THAT(sent(SND_SetChannelVolume(1, 90, 1)), ElementsAre(0xB1, 7, 90));
    EXPECT_THAT(sent(SND_SetChannelPan(1, -64, 1)), ElementsAre(0xB1, 10, 0));
    EXPECT_THAT(sent(SND_SetChannelPan(1, 64, 1)), ElementsAre(0xB1, 10, 127));
    EXPECT_THAT(sent(SND_SetChannelPitch(2, 0, 1)), ElementsAre(0xE2, 0, 0x3F));
    EXPECT_THAT(sent(SND_SetChannelPitch(2, 100, 1)), ElementsAre(0xE2, 0, 0x23));

    EXPECT_EQ(SND_StartSound(16, 1, 100, 1), -7200);
    EXPECT_EQ(SND_SetChannelPitch(0, 128, 1), -7201);
    EXPECT_EQ(SND_StartSound(0, 1, 100, 0), -7401);
    EXPECT_TRUE(card.synth.empty());
}

TEST_F(SoundDriver, AnnouncesASampleAndGivesUpOnSilence) {
    pod.write("c:\\a.wav", test::wavOf({.seconds = 0.04, .rate = 11025, .bits = 16}));  // 441 samples
    EXPECT_EQ(SND_LoadSound("a.wav", 300, TRUE, 1), -7104);
    EXPECT_THAT(card.host, ElementsAre(0x80, 0x2C, 2, 0x72, 6, 0, 0, 0x00,                      //
                                       1, 0, 0, 0, 0, 0, 0, 0, 0x10, 55, 0, 0, 0x10, 55, 0, 0,  //
                                       0, 0x70, 0, 8, 0));
    EXPECT_NEAR(pc::toSeconds(pod.clock.now()), 5, 0.1);
    EXPECT_EQ(pod.takeOutput(), "Request to download sample failed - Soundscape returned -7403\n");
}

TEST_F(SoundDriver, TellsAcknowledgesFromRefusals) {
    const std::pair<pc::Bytes, INT32> cases[] = {
        {{0x80}, 0}, {{0xFF, 2}, 2}, {{0xFF, 0x90}, 0x90}, {{0xFF, 0x80}, 0xFF}};
    for (const auto& [bytes, answer] : cases) {
        SNDI_HostFlush();
        say(bytes);
        EXPECT_EQ(SND_WaitForAck(1), answer);
    }
}

TEST_F(SoundDriver, SortsBytesIntoRingsThatWrap) {
    card.index = 9;
    for (UINT8 round = 0; round < 100; ++round) {
        say({round, 0x90, 1, 0x91, 2});
        UINT8 bytes[3] = {};
        ASSERT_EQ(SND_HostRead(bytes, 3, 5, 1), 3);
        ASSERT_THAT(bytes, ElementsAre(round, 1, 2));
    }
    EXPECT_EQ(card.index, 9);

    card.onHostChannel = false;
    say({0x80});
    UINT8 byte = 0;
    EXPECT_EQ(SND_HostRead(&byte, 1, 5, 1), -7406);
    EXPECT_EQ(SND_SynthRead(&byte, 1, 5, 1), 1);
    EXPECT_EQ(byte, 0x80);
}

TEST_F(SoundDriver, GivesUpOnACardThatIsNeverReady) {
    card.ready = false;
    EXPECT_EQ(SND_StartSound(0, 1, 100, 1), -7402);
}

TEST_F(SoundDriver, DumpsRecords) {
    patch voice;
    program layers;
    SNDI_MakePatch(&voice, 300);
    SNDI_MakeProgram(&layers, 300);
    SNDI_DisplayPatch(reinterpret_cast<UINT8*>(&voice));
    SNDI_DisplayProgram(reinterpret_cast<UINT8*>(&layers));
    const std::string dump = pod.takeOutput();
    for (const char* lines :
         {"Sample Number  : 012c\nFlags          : 30\n",
          "FC2 Bias       : 7f\nRandomiser     : 00\nReserved       : 00000000\n",
          "Release Level  : 7f\nAttack Velocity: 00\n", "End Level      : 7f\nRamp Time      : 00\n",
          "Pan Bias       | +0   | +0   | +0   | +0   |\nPatch Number   | 012c | 0000 | 0000 | 0000 |\n",
          "Mix Level      | ff   | 00   | 00   | 00   |\n"}) {
        EXPECT_THAT(dump, testing::HasSubstr(lines));
    }
}

}  // namespace
