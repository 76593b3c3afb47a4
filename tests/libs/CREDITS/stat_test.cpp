#include "stat.h"

#include <gmock/gmock.h>

#include <map>
#include <optional>

#include "boards/format/format_card.h"
#include "ctrl.h"
#include "exp.h"
#include "misc.h"
#include "tests/support/cut_short.h"
#include "tests/support/fresh_process.h"
#include "tests/support/test_pc.h"

namespace {

using namespace std::literals;
using Counters = std::map<int, int>;

constexpr char kPath[] = "c:\\stats\\stats.dat";

// Where a counter lies in the table: 0 to 5 are the games, 6 and up the durations.
constexpr int at(int period, int counter) { return period * 24 + counter; }

// The pod starts at 10:00, in period 5, on Wednesday 7 June 1995.
class Stat : public testing::Test {
protected:
    void open() {
        EXPECT_EQ(STAT_Open("00.01.13"), 0);
        MISC_Open("VK7", MISC_VERSION);
    }

    // Those of the file's first record that are not zero.
    Counters counters() {
        Counters found;
        const std::string table = pc.read(kPath).substr(16 + 8 + 13, 744);
        for (int i = 0; i < std::ssize(table); ++i) {
            if (table[i]) found[i] = static_cast<UINT8>(table[i]);
        }
        return found;
    }

    // The counters of all the file's records added up, or nothing if the chain is broken.
    std::optional<Counters> totals() {
        const std::string file = pc.read(kPath);
        pc::ByteReader in(pc::bytesOf(file));
        in.skip(12);
        const UINT32 length = in.u32();
        if (length > file.size()) return std::nullopt;
        Counters found;
        for (UINT32 record = 16; record < length; record += 8 + kRecordSize) {
            if (file.substr(record, 8) != "CRED\xF5\2\0\0"s) return std::nullopt;
            const std::string table = file.substr(record + 8 + 13, 744);
            for (int i = 0; i < std::ssize(table); ++i) {
                if (table[i]) found[i] += static_cast<UINT8>(table[i]);
            }
        }
        return found;
    }

    static constexpr UINT32 kRecordSize = 757;

    test::Pc pc;
};

TEST_F(Stat, ACoinBecomesACreditIsTakenOnceAndIsBooked) {
    boards::FormatCard card{pc, 0x300, 0xC8000};
    pc.write("c:\\config.qrc", "[CTRL]\nFORMAT1 FORMAT_CARD IO_ADDRESS 0x300 MEM_ADDRESS 0xC8000\n");
    EXP_Open(EXP_VERSION);
    ASSERT_EQ(CTRL_Open(CTRL_VERSION), 0);
    open();
    STAT_StopTimer(1);  // no credit has been taken yet

    card.insertCoin();
    EXPECT_TRUE(EXP_RemoveCredit(1));
    EXPECT_FALSE(EXP_RemoveCredit(1));
    STAT_StartTimer(1);
    pc.clock.spend(30s);
    EXP_SetCreditMode(2, EXP_CREDIT_CONTINUAL);
    EXP_RemoveCredit(2);
    STAT_StartTimer(2);
    pc.clock.spend(100s);
    STAT_StopTimer(1);
    STAT_StopTimer(2);
    MISC_Close();
    EXPECT_EQ(STAT_Close(), 0);

    EXPECT_EQ(pc.read(kPath).size(), 781);
    EXPECT_EQ(pc.read(kPath).substr(12, 25), "\x0D\3\0\0CRED\xF5\2\0\0VK7\0\0\7\0\5\0\x5F\0\3\0"s);
    EXPECT_EQ(counters(), (Counters{{at(5, 2), 1}, {at(5, 4), 1}, {at(5, 6), 1}, {at(5, 7), 1}}));
}

TEST_F(Stat, GamesFallIntoPeriodsAndDurationsOfTheOpeningDay) {
    const struct {
        std::chrono::minutes timeOfDay;
        UINT32 seconds;
        int period, duration;
    } games[] = {
        {7h + 59min, 119, 0, 0},   {8h + 29min, 120, 1, 1},    {8h + 30min, 149, 2, 1},
        {22h + 29min, 150, 29, 2}, {22h + 30min, 599, 30, 16}, {23h + 59min, 900, 30, 17},
    };
    open();
    Counters expected;
    for (const auto& game : games) {
        pc.clock.runUntil(14h + game.timeOfDay);  // on the next day
        STAT_AddTime(CreditType::Keyboard, game.seconds, 2);
        STAT_Save();
        ++expected[at(game.period, 3)];
        ++expected[at(game.period, 6 + game.duration)];
    }
    EXPECT_EQ(counters(), expected);
    EXPECT_EQ(pc.read(kPath).size(), 781);

    open();
    STAT_Save();
    MISC_Open("KORVA", MISC_VERSION);
    STAT_Save();
    EXPECT_EQ(pc.read(kPath).size(), 16 + 3 * 765);
}

TEST_F(Stat, CountersWrap) {
    open();
    for (int game = 1; game <= 300; ++game) {
        STAT_AddTime(CreditType::Device, 0, 0);
        if (game % 150 == 0) STAT_Save();
    }
    EXPECT_EQ(counters(), (Counters{{at(5, 2), 44}, {at(5, 6), 44}}));
}

TEST_F(Stat, ADamagedFileIsLeftAloneAndTheCountsAreKept) {
    open();
    STAT_Save();
    const std::string sound = pc.read(kPath);
    const auto patched = [&](int offset, const std::string& bytes) {
        return std::string(sound).replace(offset, bytes.size(), bytes);
    };
    STAT_AddTime(CreditType::Continual, 0, 1);

    for (const std::string& damaged : {sound.substr(0, 9), sound.substr(0, 400), patched(0, "JUNK"), patched(8, "\0"s),
                                       patched(12, "\x20\0"s), patched(20, "\xF8\xFF\xFF\xFF")}) {
        pc.write(kPath, damaged);
        EXPECT_EQ(STAT_Save(), -15002);
        EXPECT_EQ(pc.read(kPath), damaged);
    }
    pc.write(kPath, sound);
    pc.drives.mount('c', pc.folder.path("c"), true);
    EXPECT_EQ(STAT_Save(), -15004);

    pc.drives.mount('c', pc.folder.path("c"));
    EXPECT_EQ(STAT_Save(), 0);
    EXPECT_EQ(counters(), (Counters{{at(5, 1), 1}, {at(5, 6), 1}}));
}

TEST_F(Stat, ALongerRecordKeepsItsTail) {
    open();
    STAT_Save();
    std::string longer = pc.read(kPath) + "tail";
    longer[12] += 4;
    longer[20] += 4;
    pc.write(kPath, longer);
    STAT_AddTime(CreditType::Keyboard, 0, 1);
    EXPECT_EQ(STAT_Save(), 0);
    EXPECT_EQ(counters().size(), 2);
    EXPECT_EQ(pc.read(kPath).substr(781), "tail");
}

TEST_F(Stat, OutliveAFullDiskAndAKilledSave) {
    open();
    STAT_AddTime(CreditType::Keyboard, 0, 1);
    STAT_Save();
    const std::string earlier = pc.read(kPath);
    STAT_AddTime(CreditType::Keyboard, 0, 1);
    const Counters before{{at(5, 0), 1}, {at(5, 6), 1}}, after{{at(5, 0), 2}, {at(5, 6), 2}};
    const auto check = [&] {
        const auto found = totals();
        EXPECT_TRUE(found == before || found == after);
        pc.write(kPath, earlier);
    };

    test::killAtEveryStep([] { STAT_Save(); }, 0, 0, check);  // the record is rewritten in place

    MISC_Open("KORVA", MISC_VERSION);  // the record is added
    test::onFullDisk(earlier.size() + 100, [] { EXPECT_EQ(STAT_Save(), -15005); });
    EXPECT_EQ(totals(), before);
    test::killAtEveryStep([] { STAT_Save(); }, earlier.size(), earlier.size() + 8 + kRecordSize - 1, check);
    EXPECT_EQ(STAT_Save(), 0);
    EXPECT_EQ(totals(), after);
}

TEST_F(Stat, MisuseIsRefused) {
    EXPECT_EQ(STAT_Open("00.01.12"), -15007);
    STAT_PrintError(0);
    EXPECT_EQ(pc.takeOutput(), "STAT Error : (-15007) No, Wrong H file version, try again\n");
    EXPECT_STREQ(STAT_GetErrorText(-15008), "Unrecognized error occurred");
    EXPECT_EQ(STAT_StartTimer(3), -15006);
    EXPECT_EQ(STAT_StopTimer(3), -15006);
}

// Once opened, the library stays open until the program ends; so the game that could not open it, and
// closes it all the same, is played in a process of its own.
TEST(StatNeverOpened, CloseWritesNothing) {
    test::inFreshProcess([] {
        test::Pc pc;
        STAT_Open("00.01.12");
        STAT_StartTimer(1);
        STAT_StopTimer(1);
        STAT_Close();
        EXPECT_FALSE(pc.exists("c:\\stats"));
    });
}

}  // namespace
