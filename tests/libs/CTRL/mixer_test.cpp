#include <cmath>

#include "tests/support/cut_short.h"
#include "two_seats.h"

namespace {

using Source = boards::FormatMixer::Source;
using Output = boards::FormatMixer::Output;
using Channel = boards::FormatMixer::Channel;
using testing::HasSubstr;

// Seat 1's ports are moved to a listener, which keeps the bytes sent to the mixer.
class Mixer : public TwoSeats, pc::PortDevice {
protected:
    Mixer() { configure(std::string(kCard1) + "IO_ADDRESS 0x310 MIC_OFFSET 10\n" + kCard2); }

    std::vector<int> sent() { return std::exchange(sent_, {}); }

private:
    std::uint8_t in8(std::uint16_t) override { return 0xFF; }
    void out8(std::uint16_t offset, std::uint8_t value) override {
        if (offset == 5) sent_.push_back(value);
    }

    std::vector<int> sent_;
    pc::Claim claim_ = pc.ports.claim(0x310, 8, *this);
};

TEST_F(Mixer, OpensSilentWithBothMastersHalfUp) {
    ASSERT_EQ(open(), 0);
    EXPECT_THAT(sent(), testing::ElementsAreArray({0x96, 0, 0x97, 0, 0x90, 0,  0x92, 0, 0x95, 0, 0x94, 0,
                                                   0x93, 0, 0x91, 0, 0x81, 32, 0x82, 8, 0x83, 6, 0x84, 6}));
}

TEST_F(Mixer, LevelsAndRoutesAsRegisterBytes) {
    ASSERT_EQ(open(), 0);
    CTRL_SetVolume(1, 2, 0, 1, 3, 0);
    CTRL_SetVolume(1, 2, 0, 2, 3, 200);
    CTRL_SetFade(1, 2, 0, 3, 0.5f);
    CTRL_SetVolume(1, 0x10, 0, 3, 1, 250);
    CTRL_SetVolume(1, 0x10, 0, 3, 2, 6);
    sent();

    CTRL_SetAudioSwitch(1, 2, 0xC0, 3, 1);
    EXPECT_THAT(sent(), ElementsAre(0x92, 12));
    CTRL_SetAudioSwitch(1, 2, 0x40, 2, 1);
    EXPECT_THAT(sent(), ElementsAre(0xB2, 12, 0xD2, 0x2C));
    CTRL_SetAudioSwitch(1, 2, 0x80, 3, 0);
    EXPECT_THAT(sent(), ElementsAre(0xB2, 0, 0xD2, 0x2C));
    CTRL_SetAudioSwitch(1, 0x10, 0x80, 3, 1);
    EXPECT_THAT(sent(), ElementsAre(0xB5, 31, 0xD5, 2));
}

TEST_F(Mixer, FadesAreLimited) {
    ASSERT_EQ(open(), 0);
    FLOAT32 fade = 0;
    for (const auto& [given, kept] : {std::pair{-1.0f, 0.0f}, {NAN, 1}, {0.25f, 0.25f}, {7, 1}}) {
        CTRL_SetFade(2, 1, 0, 3, given);
        CTRL_GetFade(2, 1, 0, 1, &fade);
        EXPECT_EQ(fade, kept);
    }
    EXPECT_EQ(CTRL_GetFade(4, 1, 0, 1, &fade), -6211);
    EXPECT_EQ(CTRL_GetFade(1, 0x400, 0, 1, &fade), -6211);
}

TEST_F(Mixer, TheBusesNeverFeedEachOtherOnTheCard) {
    ASSERT_EQ(open(), 0);
    CTRL_SetAudioSwitch(2, 0xC0, 0x80, 3, 1);
    CTRL_SetAudioSwitch(2, 0x80, 0x40, 1, 1);
    const boards::FormatMixer& mixer = card2.mixer();
    EXPECT_EQ(mixer.route(Source::HeadsetBus, Channel::Left).output, Output::External);
    EXPECT_EQ(mixer.route(Source::ExternalBus, Channel::Left).level, 0);
    EXPECT_EQ(mixer.route(Source::HeadsetBus, Channel::Right).level, 0);
    EXPECT_EQ(mixer.route(Source::ExternalBus, Channel::Right).level, 16);
}

TEST_F(Mixer, SavedSettingsComeBackAtTheNextOpen) {
    pc.write("c:\\runfiles\\volumes", "");
    ASSERT_EQ(open(), 0);
    CTRL_SetVolume(2, 0x201, 0, 2, 1, 255);
    CTRL_SetAudioSwitch(2, 1, 0x80, 1, 1);
    CTRL_SetAudioSwitch(2, 0x100, 0x40, 3, 0);
    ASSERT_EQ(CTRL_SaveAudio(nullptr), 0);
    const std::string saved = pc.read("c:\\runfiles\\volumes");
    EXPECT_EQ(std::ranges::count(saved, '\n'), 80);
    EXPECT_THAT(saved, HasSubstr("PLAYER2                        FX   LEFT        GLOAMCAP  128  255    ON\r\n"));

    CTRL_Close();
    ASSERT_EQ(open(), 0);
    EXPECT_EQ(card2.mixer().gain(Source::Fx, Output::Headset, Channel::Left), 1);
    CTRL_SaveAudio("again");
    EXPECT_EQ(pc.read("c:\\again"), saved);
    EXPECT_EQ(CTRL_SaveAudio("nowhere\\volumes"), -6216);
    EXPECT_EQ(CTRL_LoadAudio("missing"), -6216);
}

TEST_F(Mixer, SavedSettingsOutliveAFullDiskAndAKilledSave) {
    constexpr char kVolumes[] = "c:\\runfiles\\volumes";
    pc.write(kVolumes, "earlier");
    ASSERT_EQ(open(), 0);
    test::onFullDisk(10, [] { EXPECT_EQ(CTRL_SaveAudio(nullptr), -6216); });
    EXPECT_EQ(pc.read(kVolumes), "earlier");

    ASSERT_EQ(CTRL_SaveAudio(nullptr), 0);
    const std::string later = pc.read(kVolumes);
    pc.write(kVolumes, "earlier");
    test::killAtEveryStep([] { CTRL_SaveAudio(nullptr); }, 0, later.size() - 1,
                          [&] {
                              const std::string now = pc.read(kVolumes);
                              EXPECT_TRUE(now == "earlier" || now == later) << now;
                              pc.write(kVolumes, "earlier");
                          });
    ASSERT_EQ(CTRL_SaveAudio(nullptr), 0);
    EXPECT_EQ(pc.read(kVolumes), later);
}

TEST_F(Mixer, LoadingPassesOverNonsenseAndStopsAtAMalformedLine) {
    ASSERT_EQ(open(), 0);
    const std::string longWord(5000, 'x');
    pc.write("c:\\odd", "PLAYER0 CD LEFT GLOAMCAP 1 1 ON\nPLAYER34 CD LEFT GLOAMCAP 2 2 ON\nPLAYER2 " + longWord +
                            " LEFT GLOAMCAP 3 3 ON\nPLAYER2 fx left gloamcap 0 300 on\nPLAYER2 FX LEFT\n"
                            "PLAYER2 CD LEFT GLOAMCAP 4 4 ON\n");
    EXPECT_EQ(CTRL_LoadAudio("odd"), 0);
    EXPECT_EQ(card2.mixer().route(Source::Fx, Channel::Left).level, 31);
    UINT8 volume = 0;
    CTRL_GetVolume(2, 2, 0, 2, 1, &volume);
    EXPECT_EQ(volume, 128);
}

}  // namespace
