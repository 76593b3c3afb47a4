#include "boards/cd/mscdex.h"
#include "cd.h"
#include "frame_fixture.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Numbers = std::vector<INT32>;

// The offset 0x1A is Ctrl-Z, which would end a block that was read as text.
std::string descriptor(std::string_view keys, UINT32 offset = 0x1A) {
    pc::ByteWriter block;
    block.text("EXPS", 8).u32(offset).zeros(14).append(pc::bytesOf(keys));
    return std::string(pc::charactersOf(block.bytes()));
}

std::string shortWave() {
    pc::ByteWriter wave;
    wave.text("RIFF", 4).u32(136).text("WAVEfmt ", 8).u32(16).u16(1).u16(1).u32(7500).u32(7500).u16(1).u16(8);
    wave.text("data", 4).u32(100).zeros(100);
    return std::string(pc::charactersOf(wave.bytes()));
}

class Disc : public Frame {
protected:
    ~Disc() override { CD_Close(); }

    void insert(const std::vector<std::string>& dataTracks, int audioTracks) {
        std::string list;
        for (std::size_t i = 0; i < dataTracks.size(); ++i) {
            pc.folder.write(pc::format("disc/%d.bin", i), dataTracks[i]);
            list += pc::format("data %d.bin\n", i);
        }
        for (int i = 0; i < audioTracks; ++i) list += "audio tune.wav\n";
        pc.folder.write("disc/tune.wav", shortWave());
        pc.folder.write("disc/tracks.txt", list);
        drive.insert(*boards::cd::Disc::open(pc.folder.path("disc")));

        pc.write("c:\\config.qrc", "[CD]\ncd0 mscdex\n");
        CD_Close();
        ASSERT_GE(CD_Open(CD_VERSION), 0);
    }

    static Numbers tracksOf(const char* code) {
        Numbers tracks(50);
        tracks.resize(EXP_GetAudioTrackList(1, code, tracks));
        return tracks;
    }

    boards::CdDrive drive{pc, 'E'};
    boards::Mscdex mscdex{pc, {&drive}};
};

TEST_F(Disc, TheDescriptorChoosesTheTracks) {
    const Numbers all{3, 4, 5, 6, 7};
    const std::pair<std::string, Numbers> cases[] = {
        {descriptor("CODE:vk7\r\nAUDIO:7, 3,5"), {7, 3, 5}},
        {descriptor("AUDIO:5\nCODE:VK7"), {5, 6, 7}},
        {descriptor("CODE:VK7\nAUDIO:0 1 4 8 99999999999999"), {4}},
        {descriptor("CODE:VK7"), all},
        {descriptor("CODE: VK7\nAUDIO:5"), all},
        {descriptor("CODE:VK7" + std::string(19, '\0') + "AUDIO:7"), {7}},
        {descriptor("CODE:VK7" + std::string(20, '\0') + "AUDIO:7"), all},
        {descriptor("CODE:VK7\nAUDIO:5", 0xFFFFFFF0), all},
        {descriptor("CODE:" + std::string(2017, 'V')), all},
    };
    for (const auto& [block, tracks] : cases) {
        insert({descriptor("CODE:KORVA\nAUDIO:3 4"), block}, 5);
        EXPECT_EQ(tracksOf("VK7"), tracks) << block.substr(26, 40);
    }
    CHAR code[8];
    EXPECT_EQ(EXP_GetCDExperience(1, code), 0);
    EXPECT_STREQ(code, "KORVA");

    drive.setSectorsUnreadable(true);
    EXPECT_EQ(tracksOf("KORVA"), all);
    EXPECT_EQ(EXP_GetCDExperience(1, code), -15214);
}

TEST_F(Disc, AFileSystemKeepsItsDescriptorsInFiles) {
    pc.folder.write("disc/root/a.ser", descriptor("CODE:PLH\nAUDIO:2 3"));
    pc.folder.write("disc/root/b.ser", descriptor("CODE:VK7\nAUDIO:4"));
    insert({"a file system"}, 4);
    INT32 numbers[3] = {};
    EXPECT_EQ(EXP_GetSerialTracks(1, numbers), 2);
    EXPECT_THAT(numbers, ElementsAre(10000, 10001, 0));
    EXPECT_THAT(tracksOf("VK7"), ElementsAre(4, 5));
}

TEST_F(Disc, AFullDiscStopsAtTheEndOfTheList) {
    insert({}, 99);
    EXPECT_EQ(tracksOf("VK7").size(), 50);
    INT32 track = 0;
    EXPECT_EQ(EXP_GetAudioTrackList(9, "VK7", {&track, 1}), 0);
}

TEST_F(Disc, TakingItOutEndsTheExperienceOnlyWhenAsked) {
    insert({}, 1);
    drive.removeDisc();
    pc.clock.spend(1s);
    EXPECT_FALSE(EXP_CheckExit());
    checkArguments({"vk7", "/vcds"});
    EXPECT_TRUE(EXP_CheckExit());
    EXP_Close();
    EXPECT_THAT(pc.read("expexit.bat"), testing::StartsWith("set qrcexit=CD STOP 1\r\n"));

    insert({}, 1);
    EXPECT_FALSE(EXP_CheckExit());
}

}  // namespace
