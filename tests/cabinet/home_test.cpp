#include "cabinet/home/home.h"

#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"

namespace {

TEST(Home, FollowsTheBuildButKeepsWhatWasSavedInIt) {
    test::ScratchFolder folder;
    const auto refresh = [&] { cabinet::refreshHome(folder.path("home"), folder.path("disk")); };
    for (const std::string name : {"model", "scores", "dropped", "dropped-but-edited"})
        folder.write("disk/c/game/" + name, "1");
    refresh();
    EXPECT_EQ(folder.read("home/c/game/model"), "1");

    folder.write("home/c/game/scores", "saved");
    folder.write("home/c/game/dropped-but-edited", "saved");
    folder.write("home/c/game/late", "saved");
    for (const std::string name : {"model", "scores", "late"}) folder.write("disk/c/game/" + name, "22");
    for (const std::string name : {"dropped", "dropped-but-edited"})
        std::filesystem::remove(folder.path("disk/c/game/" + name));
    refresh();
    refresh();

    EXPECT_EQ(folder.read("home/c/game/model"), "22");
    EXPECT_FALSE(folder.exists("home/c/game/dropped"));
    for (const std::string name : {"scores", "dropped-but-edited", "late"})
        EXPECT_EQ(folder.read("home/c/game/" + name), "saved");
}

TEST(Home, LeavesADeletedFileDeletedButRefillsADeletedDrive) {
    test::ScratchFolder folder;
    const auto refreshWithout = [&](const std::string& path) {
        std::filesystem::remove_all(folder.path(path));
        cabinet::refreshHome(folder.path("home"), folder.path("disk"));
        return folder.exists("home/c/config.qrc");
    };
    folder.write("disk/c/config.qrc", "1");
    EXPECT_TRUE(refreshWithout("home"));
    EXPECT_FALSE(refreshWithout("home/c/config.qrc"));
    EXPECT_TRUE(refreshWithout("home/c"));
}

}  // namespace
