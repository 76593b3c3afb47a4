#include <gmock/gmock.h>

#include "pc/file.h"
#include "pc/ports.h"
#include "tests/support/sound/sound_rig.h"

namespace {

TEST(Disc, ABadFolderIsRefusedWithItsReason) {
    const test::ScratchFolder folder;
    const std::string wav = test::wavOf({.seconds = 0.1});
    folder.write("disc/good.wav", wav);
    folder.write("disc/cut.wav", wav.substr(0, 30));
    folder.write("disc/norate.wav", std::string(wav).replace(24, 4, 4, '\0'));
    std::string hundred;
    for (int i = 0; i < 100; ++i) hundred += "audio good.wav\n";

    const std::pair<std::string, const char*> cases[] = {
        {"# nothing\n\n", "no tracks"},      {"audio good.wav\r\naudio missing.wav\r\n", "\"audio missing.wav\""},
        {"audio cut.wav", "cut.wav"},        {"audio norate.wav", "norate.wav"},
        {"video good.wav", "video"},         {"data ../disc/good.wav", "../disc"},
        {hundred, "more than a disc holds"},
    };
    for (const auto& [list, reason] : cases) {
        folder.write("disc/tracks.txt", list);
        EXPECT_THAT(boards::cd::Disc::open(folder.path("disc")).error(), testing::HasSubstr(reason));
    }
}

TEST(Disc, ItsFilesShowUnderTheLetterWhileItIsIn) {
    test::SoundRig rig;
    rig.folder.write("disc/root/game.ser", "CODE:x");
    rig.insertDisc(1, {"data"});
    EXPECT_EQ(pc::readTextFile("F:\\GAME.SER"), "CODE:x");
    EXPECT_FALSE(pc::saveTextFile("f:\\game.ser", ""));
    rig.cds[1].removeDisc();
    EXPECT_EQ(pc::readTextFile("F:\\GAME.SER"), std::nullopt);
}

TEST(Disc, APlayRunsOnIntoTheNextTrack) {
    test::SoundRig rig;
    rig.insertDisc(0, {test::wavOf({.hertz = 200, .seconds = 0.2}), test::wavOf({.hertz = 400, .seconds = 0.4})});
    for (const std::uint8_t byte : {0xC0, 0x00, 0x02, 0x00, 0x00, 0x02, 0x45}) pc::out8(0x340, byte);
    EXPECT_EQ(pc::in8(0x340), 0x4A);
    EXPECT_EQ(pc::in8(0x340), 0xFF);
    rig.wait(0.2);
    const auto heard = rig.record(1).left;
    EXPECT_NEAR(heard.hertz(), 400, 1);
    EXPECT_NEAR(heard.secondsSounding(), 0.39, 0.005);
}

}  // namespace
