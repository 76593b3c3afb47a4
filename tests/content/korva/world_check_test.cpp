#include <gtest/gtest.h>

#include "content/korva/world/check/world_check.h"
#include "games/KORVA/defs/world.h"
#include "tests/support/test_pc.h"

namespace korva {
namespace {

// The shipped world, as the game finds it on a new pod's disk.
WorldFiles shippedWorld() {
    test::Pc pc;
    pc.install("KORVA");
    WorldFiles files;
    const auto take = [&](std::string_view name) {
        files[std::string(name)] = pc.read("c:\\KORVA\\" + std::string(name));
    };
    take(kTrackListFile);
    take(kAimPointFile);
    for (const auto file : kStageTimeFiles) take(file);
    std::string_view list = files[std::string(kTrackListFile)];
    while (!list.empty()) {
        const auto end = list.find_first_of("\r\n");
        if (end > 0) take(list.substr(0, end));
        list.remove_prefix(std::min(list.find_first_not_of("\r\n", end), list.size()));
    }
    return files;
}

// The world with one passage of one file changed.
WorldFiles changed(WorldFiles files, const std::string& file, std::string_view from, std::string_view to) {
    std::string& text = files.at(file);
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return files;
}

// Every mention of a word changed, as renaming a placement would.
WorldFiles renamed(WorldFiles files, const std::string& file, std::string_view from, std::string_view to) {
    std::string& text = files.at(file);
    for (std::size_t at; (at = text.find(from)) != std::string::npos;) text.replace(at, from.size(), to);
    return files;
}

// The word after `before`, up to its first digit: "SRG" of "ASSEMBLY CCPADD_SRG03_001".
std::string wordAfter(const std::string& text, std::string_view before) {
    const auto start = text.find(before) + before.size();
    return text.substr(start, text.find_first_of("0123456789", start) - start);
}

int lineOf(const std::string& text, std::string_view passage) {
    const auto at = text.find(passage);
    return 1 + int(std::count(text.begin(), text.begin() + long(at), '\n'));
}

TEST(WorldCheck, PassesTheShippedWorld) {
    const WorldFiles world = shippedWorld();
    ASSERT_EQ(world.size(), 1 + 1 + 7 + 8);
    EXPECT_EQ(checkWorld(world), "");
}

TEST(WorldCheck, RefusesASectionUnderTheWorld) {
    const WorldFiles world = shippedWorld();
    const std::string cave = "runfiles\\cave.dbs";
    const WorldFiles broken = changed(world, cave, "ADD CAVE::001 TO TRACK_1", "ADD CAVE::001 TO WORLD_CAVE_MOUTH");
    EXPECT_EQ(checkWorld(broken), "runfiles\\cave.dbs:" + std::to_string(lineOf(world.at(cave), "ADD CAVE::001 TO")) +
                                      ": the section CAVE::001 is added under the WORLD");
}

TEST(WorldCheck, RefusesARideStageWithoutItsSecondTrack) {
    WorldFiles world = shippedWorld();
    std::string& keep = world.at("runfiles\\keep.dbs");
    std::string kept;
    std::size_t start = 0;
    while (start < keep.size()) {
        const auto end = keep.find('\n', start);
        const std::string line = keep.substr(start, end - start + 1);
        if (line.find("TRACK_2") == std::string::npos && line.find("HALLB") == std::string::npos &&
            line.find("CUBEB") == std::string::npos && line.find("SPLIT_L_R") == std::string::npos &&
            line.find("SPLIT_R_L") == std::string::npos && line.find("_T_") == std::string::npos)
            kept += line;
        start = end + 1;
    }
    keep = kept;
    EXPECT_EQ(checkWorld(world).substr(0, 30), "runfiles\\keep.dbs:1: there is ");
    EXPECT_EQ(checkWorld(world), "runfiles\\keep.dbs:1: there is no TRACK_2");
}

TEST(WorldCheck, RefusesAPathOfTwentyOneAimPoints) {
    const WorldFiles world = shippedWorld();
    const std::string path(kAimPointFile);
    std::string points = "  MIDDLE 21\n";
    for (int i = 0; i < 21; ++i)
        points += "    -600 " + std::to_string(i * 300) + " 0   600 " + std::to_string(i * 300) + " 0\n";
    const std::string first = world.at(path).substr(0, world.at(path).find("  LEFT"));
    const WorldFiles broken = changed(world, path, first.substr(first.find("  MIDDLE")), points);
    EXPECT_EQ(checkWorld(broken), "runfiles\\path.dbs:2: 21 aim points, but a path holds 20");
}

TEST(WorldCheck, NamesOtherBrokenRules) {
    const WorldFiles world = shippedWorld();
    const std::string crypt = "runfiles\\crypt.dbs";
    struct Case {
        std::string file;
        std::string_view from, to, fault;
    };
    const Case cases[] = {
        {crypt, "ASSEMBLY CRYPT::002", "ASSEMBLY SCENERYX::002", "SCENERYX::002 begins as a group does"},
        {crypt, "ASSEMBLY CRYPT::002 \"track\\crypt_s.bin\"", "ASSEMBLY CRYPT::002 \"track\\crypt_s_and_more.bin\"",
         "track\\crypt_s_and_more.bin is a longer name than 19 characters"},
        {crypt, "ADD CRYPT::003 TO CRYPT::002", "ADD CRYPT::003 TO CRYPTB::002", "outside its track group"},
        {std::string(kStageTimeFiles[0]), "BONUS 5\r\n", "BONUS 5\r\nBONUS 5\r\nBONUS 5\r\n",
         "more than three BONUS lines"},
        {std::string(kStageTimeFiles[0]), "STAGE 20", "STAGE 600", "the clock shows less than 600"},
    };
    for (const auto& [file, from, to, fault] : cases) {
        const std::string found = checkWorld(changed(world, file, from, to));
        EXPECT_TRUE(found.starts_with(file + ":")) << found;
        EXPECT_NE(found.find(fault), std::string::npos) << found << " for " << to;
    }
    const std::string baddy = wordAfter(world.at(crypt), "ASSEMBLY CCPADD_");
    EXPECT_NE(checkWorld(renamed(world, crypt, "_" + baddy, "_XYZ")).find("names no baddy"), std::string::npos);
    EXPECT_NE(checkWorld(renamed(world, crypt, "CAM_M_", "CAM_Q_")).find("is a camera of no kind"), std::string::npos);
}

}  // namespace
}  // namespace korva
