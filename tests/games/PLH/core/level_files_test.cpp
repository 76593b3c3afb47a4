#include <gtest/gtest.h>

#include "fatal_end.h"
#include "fresh_records.h"
#include "games/PLH/core/level_files.h"
#include "tests/support/test_pc.h"

namespace plh {
namespace {

std::string record(int kind, int subtype, int gx, int gy) {
    return {char(kind), 0, char(subtype), char(gx), char(gy), 1, 0};
}
std::string records(int count, int gx = 3, int gy = 4) {
    std::string all;
    for (int i = 0; i < count; ++i) all += record(SectionObject, i % 5, gx, gy);
    return all;
}
const std::string kEnd = record(EndOfLevel, 0, 0, 0);

struct LevelFiles : FreshRecords {
    LevelFiles() { CurGame = &GameRecords[0]; }

    // The reason with which the action ended the program, after the key that the fatal exit waits for.
    std::string fatalOf(const auto& action) {
        const auto end = fatalEndOf(pc, action);
        return end ? std::to_string(end->status) + ": " + end->reason() : "went on";
    }

    std::array<LevelRecord, kMostLevelRecords> buffer{};
    test::Pc pc;
};

TEST_F(LevelFiles, ALevelFileGivesItsRecordsUpToTheEnd) {
    pc.write("levels\\Level003.BIN", record(SectionObject, 4, 24, 0) + record(TargetObject, 5, 12, 13) + kEnd +
                                         record(SectionObject, 0, 99, 99) + "\1\2\3");
    ASSERT_EQ(LoadLevelFile(3, buffer), 2);
    EXPECT_EQ(buffer[0].subtype, 4);
    EXPECT_EQ(buffer[0].gx, 24);
    EXPECT_EQ(buffer[1].kind, TargetObject);
    EXPECT_EQ(buffer[1].gy, 13);

    pc.write("levels\\Level003.BIN", records(kMostLevelRecords));  // no end, and full
    EXPECT_EQ(LoadLevelFile(3, buffer), kMostLevelRecords);
    pc.write("levels\\Level003.BIN", records(2) + "\0\0\0");  // a part of a record is not read
    EXPECT_EQ(LoadLevelFile(3, buffer), 2);
    pc.write("levels\\Level003.BIN", "");  // a level of nothing, read from no bytes at all
    EXPECT_EQ(LoadLevelFile(3, buffer), 0);
}

TEST_F(LevelFiles, ADamagedOrMissingFileEndsTheProgramNamingIt) {
    const auto readAll = [&] {
        LoadViewFile(3, *CurGame);
        LoadRouteFile(3, *CurGame);
        LoadLevelFile(3, buffer);
    };
    pc.write("levels\\Level003.VYW", std::string(kViewFileBytes, '\xFF'));
    pc.write("levels\\Level003.RTE", std::string(kRouteBytes, '\4'));
    pc.write("levels\\Level003.BIN", kEnd);
    ASSERT_EQ(fatalOf(readAll), "went on");
    const struct {
        std::string file, bytes, reason;
    } cases[] = {
        {"levels\\Level003.BIN", records(751) + kEnd, "Increase MAX LEVEL OBJECTS (at least 752)"},
        {"levels\\Level003.BIN", records(751), "Increase MAX LEVEL OBJECTS (at least 751)"},
        {"levels\\Level003.BIN", records(2) + record(ItemObject, 4, 25, 3) + kEnd,
         "Object 2 of level file levels\\Level003.BIN is off the grid at 25, 3"},
        {"levels\\Level003.BIN", records(1, 7, -1) + kEnd,
         "Object 0 of level file levels\\Level003.BIN is off the grid at 7, -1"},
        {"levels\\Level003.VYW", std::string(82498, '\xFF'),
         "View file levels\\Level003.VYW is short: 82498 bytes of 82500"},
        {"levels\\Level003.RTE", std::string(14999, '\4'),
         "Route file levels\\Level003.RTE is short: 14999 bytes of 15000"},
    };
    for (const auto& [file, bytes, reason] : cases) {
        const std::string good = pc.read(file);
        pc.write(file, bytes);
        EXPECT_EQ(fatalOf(readAll), "1: " + reason);
        pc.write(file, good);
    }
}

TEST_F(LevelFiles, EachMissingFileHasItsOwnMessage) {
    EXPECT_EQ(fatalOf([&] { LoadLevelFile(5, buffer); }), "1: Unable to find level file levels\\Level005.BIN");
    EXPECT_EQ(fatalOf([&] { LoadViewFile(5, *CurGame); }), "1: Unable to find view file levels\\Level005.VYW");
    EXPECT_EQ(fatalOf([&] { LoadRouteFile(5, *CurGame); }), "1: Unable to open route file levels\\Level005.RTE");
}

// A view file whose every entry is the same 66 little-endian cells.
std::string viewFile(std::vector<int> entry) {
    entry.resize(kViewEntries, -1);
    std::string one;
    for (const int cell : entry) one += {char(cell & 0xFF), char((cell >> 8) & 0xFF)};
    std::string all;
    for (int cell = 0; cell < kGridCells; ++cell) all += one;
    return all;
}

TEST_F(LevelFiles, AViewListHoldsOnlyCellsOfTheGridAndEndsWhereTheFileEndsIt) {
    GAMEDATA& game = *CurGame;
    pc.write("levels\\Level002.VYW", viewFile({5, 624, 625, -2, 7, -1, 9}));
    LoadViewFile(2, game);
    EXPECT_EQ(game.ViewTable[0][0], 5);
    EXPECT_EQ(game.ViewTable[624][1], 624);
    EXPECT_EQ(game.ViewTable[624][2], 7);  // 625 and -2 name no cell
    EXPECT_EQ(game.ViewTable[624][3], -1);
    EXPECT_EQ(game.ViewTable[300][4], -1);  // what follows the end is not read

    std::vector<int> full(kViewEntries);
    for (int i = 0; i < kViewEntries; ++i) full[i] = 100 + i;
    pc.write("levels\\Level002.VYW", viewFile(full));  // a list without its end stops at the entry's size
    LoadViewFile(2, game);
    EXPECT_EQ(game.ViewTable[10][kViewEntries - 1], 165);

    std::string routes(kRouteBytes, '\4');
    routes[routeOffset(3, 5, 624)] = 2;
    pc.write("levels\\Level002.RTE", routes + "more");
    LoadRouteFile(2, game);
    EXPECT_EQ(game.RouteGrid[14999], 2);
    EXPECT_EQ(game.RouteGrid[0], kNoStep);
}

}  // namespace
}  // namespace plh
