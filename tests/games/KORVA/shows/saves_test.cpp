// The files that the pod rewrites as it runs: the hi-score table, the operator's settings, the statistics and the
// time that loading took. Whatever cuts a save short, a full disk or a kill, the file is the earlier one or the new
// one.
#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>

#include "games/KORVA/core/game.h"
#include "games/KORVA/scene/loading.h"
#include "games/KORVA/shows/hiscores.h"
#include "games/KORVA/shows/settings.h"
#include "games/KORVA/shows/stats.h"
#include "pc/runtime.h"
#include "tests/support/cut_short.h"
#include "tests/support/test_pc.h"

namespace korva {
namespace {

constexpr char kScores[] = "c:\\runfiles\\hiscores.dbs";
constexpr char kSettings[] = "c:\\runfiles\\lastsets.dbs";
constexpr char kStats[] = "c:\\runfiles\\stats.dbs";
constexpr char kLoadTime[] = "c:\\runfiles\\initime.dbs";

std::string table(int best, const char* initials) {
    std::string text;
    for (int row = 0; row < kHiscoreRows; ++row) text += std::to_string(best - 100 * row) + " " + initials + "\r\n";
    return text;
}

struct Saves : testing::Test {
    // A save that the full disk refuses leaves the earlier file. A failed save of the scores or the settings ends the
    // program; the others are reported and the program goes on.
    void outlivesAFullDisk(const char* path, const std::function<void()>& save, bool ends) {
        pc.write(path, "earlier");
        std::optional<int> status;
        test::onFullDisk(3, [&] {
            try {
                save();
            } catch (const pc::ProgramExit& exit) {
                status = exit.status;
            }
        });
        EXPECT_EQ(pc.read(path), "earlier") << path;
        EXPECT_EQ(status, ends ? std::optional(1) : std::nullopt) << path;
    }

    // The save is made once to learn the new file, and then killed at every step over the earlier one.
    void outlivesAKill(const char* path, const std::string& earlier, const std::function<void()>& save) {
        pc.write(path, earlier);
        save();
        const std::string later = pc.read(path);
        ASSERT_NE(later, earlier);
        pc.write(path, earlier);
        test::killAtEveryStep(save, 0, later.size() - 1, [&] {
            const std::string now = pc.read(path);
            EXPECT_TRUE(now == earlier || now == later) << path << ": " << now;
            pc.write(path, earlier);
        });
        save();
    }

    test::Pc pc;
};

TEST_F(Saves, EachFileIsTheEarlierOrTheNewWhereverItsSaveIsKilled) {
    hiscore_table = {};
    hiscore_table[0] = {4321, {0, 1, 2}};
    outlivesAKill(kScores, table(2000, "OLD"), HI_save);
    EXPECT_THAT(pc.read(kScores), testing::StartsWith("4321    ABC\r\n0       \\\\\\\r\n"));

    settings_default_names = 1;
    settings_camera_link = 0;
    settings_time_index = 4;
    outlivesAKill(kSettings, "0\r\n0\r\n0\r\n", [] { OPER_save_settings(kLastSettingsFile); });
    EXPECT_EQ(pc.read(kSettings), "1\r\n0\r\n4\r\n");

    credits = {3, -1};  // the second seat plays for free
    outlivesAKill(kStats, "7 2 1 0", [] {
        stats_games = {7, 2};
        stats_free_games = {1, 0};
        STATS_count_game(1);
    });
    EXPECT_EQ(pc.read(kStats), "7 3 1 1");
}

TEST_F(Saves, AFullDiskLeavesEachFileAsItWas) {
    hiscore_table = {};
    outlivesAFullDisk(kScores, HI_save, true);
    outlivesAFullDisk(
        kSettings, [] { OPER_save_settings(kLastSettingsFile); }, true);
    outlivesAFullDisk(
        kStats, [] { STATS_count_game(0); }, false);
    outlivesAFullDisk(kLoadTime, LOAD_write_time, false);
}

TEST_F(Saves, TheLoadTimeIsTheEarlierOrTheNewWhereverItsSaveIsKilled) {
    run_timer().state(STOPPED);
    run_timer().time(12.5F);
    outlivesAKill(kLoadTime, "3.000000\r\n", LOAD_write_time);
    EXPECT_EQ(pc.read(kLoadTime), "12.500000\r\n");
    LOAD_read_time();
    EXPECT_EQ(last_load_known, 1);
    EXPECT_EQ(last_load_time, 12.5F);
}

TEST_F(Saves, ATableIsReadWholeOrNotAtAll) {
    pc.write(kScores, table(3000, "KRV"));
    HI_load(kHiscoreFile);
    EXPECT_EQ(hiscore_loaded, 1);
    EXPECT_EQ(hiscore_table[19].score, 1100);
    EXPECT_EQ(hiscore_table[19].letter, (std::array<INT16, 3>{10, 17, 21}));

    // A word too short, too long or with a character that has no symbol would index the glyphs with anything.
    for (const char* bad : {"KR", "KRVKRVKR", "K!V", "K]V", ""}) {
        std::string text = table(3000, "KRV");
        text.replace(text.find("KRV"), 3, bad);
        pc.write(kScores, text);
        hiscore_table = {};
        try {
            HI_load(kHiscoreFile);
            ADD_FAILURE() << "accepted " << bad;
        } catch (const pc::ProgramExit& exit) {
            EXPECT_EQ(exit.status, 1) << bad;
        }
        EXPECT_EQ(hiscore_table[0].score, 0) << bad;
    }
}

TEST_F(Saves, ARowGoesBelowTheScoresItDoesNotBeat) {
    for (int row = 0; row < kHiscoreRows; ++row) hiscore_table[row] = {1000 - 50 * row, {0, 0, 0}};
    HI_insert(900, {1, 1, 1});  // equal to row 2: below it
    EXPECT_EQ(hiscore_table[3].score, 900);
    EXPECT_EQ(hiscore_table[3].letter[0], 1);
    EXPECT_EQ(hiscore_table[2].letter[0], 0);
    EXPECT_EQ(hiscore_table[19].score, 1000 - 50 * 18);  // the last row went

    // The table changed while the rider entered the initials: the score now beats no row and goes nowhere.
    const auto before = hiscore_table;
    HI_insert(hiscore_table[19].score, {2, 2, 2});
    EXPECT_EQ(hiscore_table[19].score, before[19].score);
    EXPECT_EQ(hiscore_table[19].letter, before[19].letter);
}

}  // namespace
}  // namespace korva
