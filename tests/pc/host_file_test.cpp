#include "pc/machine/host_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/cut_short.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

TEST(HostFiles, AreReplacedWhole) {
    test::ScratchFolder folder;
    folder.write("ledger", "old");
    for (const pc::Sync sync : {pc::Sync::ToDisk, pc::Sync::None}) {
        const std::string bytes = sync == pc::Sync::ToDisk ? "synced" : "unsynced";
        ASSERT_TRUE(pc::saveHostFile(folder.path("ledger"), pc::bytesOf(bytes), sync));
        EXPECT_EQ(folder.read("ledger"), bytes);
        EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"ledger"});
    }
}

TEST(HostFiles, StayAsTheyWereWhenTheDiskFills) {
    test::ScratchFolder folder;
    folder.write("ledger", "old");
    bool saved = true;
    test::onFullDisk(10, [&] {
        saved = pc::saveHostFile(folder.path("ledger"), pc::bytesOf("more than ten bytes"), pc::Sync::ToDisk);
    });

    EXPECT_FALSE(saved);
    EXPECT_EQ(folder.read("ledger"), "old");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"ledger"});
}

}  // namespace
