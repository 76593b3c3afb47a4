#include "pc/file.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "pc/directory.h"
#include "tests/support/cut_short.h"
#include "tests/support/test_pc.h"

namespace {

using testing::ElementsAre;

struct Files : testing::Test {
    static std::vector<std::string> found(std::string_view pattern, std::uint8_t attributes = pc::OrdinaryFile) {
        std::vector<std::string> names;
        for (const auto& entry : pc::findFiles(pattern, attributes)) names.push_back(entry.name);
        return names;
    }

    test::Pc machine;
};

TEST_F(Files, AreFoundUnderEverySpelling) {
    machine.write("d:\\Game\\Data\\Long Name.Text", "x");
    ASSERT_TRUE(pc::changeDirectory("D:\\GAME"));
    EXPECT_EQ(pc::currentDirectory(), "C:\\");
    for (const char* path : {"d:data/long name.text", "D:/game/../GAME/./data\\\\LONG NAME.TEXT"})
        EXPECT_TRUE(pc::isSameFile(path, "d:\\Game\\Data\\Long Name.Text")) << path;
    pc::selectDrive('d');
    pc::selectDrive('q');
    EXPECT_EQ(pc::currentDirectory(), "D:\\Game");
    EXPECT_FALSE(pc::File("data", pc::Access::Read));
}

TEST_F(Files, CannotBeReachedOutsideTheirDrive) {
    machine.folder.write("secret", "x");
    std::filesystem::create_symlink(machine.folder.path(), machine.folder.path("c/way-out"));
    std::filesystem::create_symlink(machine.folder.path("new"), machine.folder.path("c/dangling"));
    for (const char* path : {"..\\secret", "c:/a/../../secret", "way-out\\secret", "dangling"}) {
        EXPECT_FALSE(pc::readFile(path)) << path;
        EXPECT_FALSE(pc::File(path, pc::Access::Write)) << path;
    }
    EXPECT_THAT(found("*.*", pc::Subdirectory), ElementsAre());
}

TEST_F(Files, TranslateLineEndsInTextMode) {
    pc::File("a", pc::Access::Write, pc::Content::Text).print("%d\n", 1);
    EXPECT_EQ(machine.read("a"), "1\r\n");
    machine.write("a", "one\r\ntwo\rthree\n\x1Ahidden");
    EXPECT_EQ(pc::readTextFile("a"), "one\ntwo\rthree\n");
    EXPECT_EQ(pc::readFile("a")->size(), 22u);
    EXPECT_EQ(pc::openFileCount(), 0);
}

TEST_F(Files, AreSearchedAsDosWould) {
    for (const char* name : {"b.txt", "A.TXT", "ab.tx", "plain", ".hidden", "sub\\x"})
        machine.write(std::string("top\\") + name, "");
    EXPECT_THAT(found("top\\*.*"), ElementsAre("A.TXT", "ab.tx", "b.txt", "plain"));
    EXPECT_THAT(found("top/a?.tx?"), ElementsAre("A.TXT", "ab.tx"));
    EXPECT_THAT(found("top\\*", pc::Subdirectory), ElementsAre(".", "..", "plain", "sub"));
    EXPECT_THAT(found("top\\*.hid*", pc::HiddenFile), ElementsAre(".hidden"));
    EXPECT_THAT(found("*.*", pc::Subdirectory), ElementsAre("top"));
    EXPECT_THAT(found("top\\plain\\*.*"), ElementsAre());
}

TEST_F(Files, StayWholeWhenTheDiskFillsDuringASave) {
    machine.write("scores", "old");
    bool saved = true;
    test::onFullDisk(10, [&] { saved = pc::saveTextFile("scores", "more than ten bytes"); });

    EXPECT_FALSE(saved);
    EXPECT_EQ(pc::lastError(), pc::DosError::DiskFull);
    EXPECT_EQ(machine.read("scores"), "old");
    EXPECT_THAT(found("*.*"), ElementsAre("scores"));
}

TEST_F(Files, StayWholeWhenTheProgramIsKilledDuringASave) {
    const std::string earlier = "earlier", later(40, 'x');
    machine.write("scores", earlier);
    test::killAtEveryStep([&] { pc::saveFile("scores", pc::bytesOf(later)); }, 0, later.size() - 1,
                          [&] {
                              const std::string now = machine.read("scores");
                              EXPECT_TRUE(now == earlier || now == later) << now;
                              machine.write("scores", earlier);
                          });
    ASSERT_TRUE(pc::saveFile("scores", pc::bytesOf(later)));
    EXPECT_THAT(found("*.*"), ElementsAre("scores"));
}

TEST_F(Files, OfTheDevicesAreTheDevicesInEveryDirectory) {
    machine.write("sub\\x", "");
    EXPECT_TRUE(pc::saveTextFile("PRN", "one\n"));
    EXPECT_TRUE(pc::File("c:\\sub\\prn.txt", pc::Access::Write).write("two"));
    EXPECT_EQ(machine.folder.read("printer.txt"), "one\r\ntwo");

    EXPECT_TRUE(pc::saveFile("nul", pc::bytesOf("gone")));
    EXPECT_EQ(pc::readFile("sub\\NUL.DAT"), pc::Bytes{});

    EXPECT_TRUE(pc::File("CON", pc::Access::Write).write("shown"));
    EXPECT_EQ(machine.takeOutput(), "shown");
    machine.type("ab\r");
    EXPECT_EQ(pc::readTextFile("con"), "ab\n");  // and then it ends, for no more keys are waiting
    EXPECT_EQ(machine.takeOutput(), "ab\r\n");

    EXPECT_FALSE(pc::removeFile("NUL"));
    EXPECT_FALSE(pc::makeDirectory("CON"));
    EXPECT_FALSE(pc::File("prn\\x", pc::Access::Write));
    EXPECT_THAT(found("*.*", pc::Subdirectory), ElementsAre("sub"));
    EXPECT_THAT(found("sub\\*.*"), ElementsAre("x"));
}

TEST_F(Files, GoToAPrinterFileOnlyWhenItIsNoLinkToAnother) {
    machine.folder.write("other", "kept");
    std::filesystem::create_symlink(machine.folder.path("other"), machine.folder.path("printer.txt"));
    EXPECT_FALSE(pc::File("PRN", pc::Access::Write));
    std::filesystem::remove(machine.folder.path("printer.txt"));
    std::filesystem::create_hard_link(machine.folder.path("other"), machine.folder.path("printer.txt"));
    EXPECT_FALSE(pc::File("PRN", pc::Access::Write));
    EXPECT_EQ(machine.folder.read("other"), "kept");
}

// DOS takes 80 characters from the root, and its own "C:\".
TEST_F(Files, HaveNoLongerPathsThanDosAllows) {
    const std::string folder = "c:\\" + std::string(60, 'f'), longest = folder + "\\" + std::string(16, 'n');
    ASSERT_EQ(longest.size(), pc::kLongestPath);
    ASSERT_TRUE(pc::makeDirectory(folder));
    EXPECT_TRUE(pc::saveFile(longest, pc::bytesOf("x")));
    for (const std::string& path : {longest + "n", longest + "\\..\\" + std::string(17, 'n')}) {
        EXPECT_FALSE(pc::File(path, pc::Access::Write)) << path;
        EXPECT_EQ(pc::lastError(), pc::DosError::PathNotFound);
    }
    ASSERT_TRUE(pc::changeDirectory(folder));
    EXPECT_TRUE(pc::readFile(std::string(16, 'n')));
    EXPECT_FALSE(pc::readFile(std::string(17, 'n')));

    std::string deep;
    for (int level = 0; level < 3000; ++level) deep += "d\\";
    EXPECT_FALSE(pc::makeDirectory(deep + "d"));
    EXPECT_EQ(pc::lastError(), pc::DosError::PathNotFound);
}

TEST_F(Files, OnADiscAreReadOnlyAndAnEmptyDriveIsACriticalError) {
    machine.drives.mount('e', machine.folder.path("d"), true);
    EXPECT_FALSE(pc::File("e:a", pc::Access::Write));
    EXPECT_FALSE(pc::makeDirectory("e:a"));

    machine.drives.mountEmpty('e');
    std::uint16_t reported = 0;
    pc::setCriticalErrorHandler([&](std::uint16_t, std::uint16_t code) { reported = code; });
    EXPECT_FALSE(pc::diskSpace('e'));
    EXPECT_EQ(reported, 2);
}

}  // namespace
