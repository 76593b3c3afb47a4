// The high-score table that attract shows: runfiles\hiscores.bin when the operator keeps it, the built-in one
// when the table is reset, and a damaged file read as far as it goes.
#include "games/PLH/defs/hiscores.h"
#include "plh_fixture.h"
#include "tests/support/media.h"

namespace play {
namespace {

struct Entry {
    std::string name;  // four bytes as stored
    std::int32_t score;
};

std::string tableBytes(const std::vector<Entry>& entries) {
    pc::ByteWriter out;
    for (const Entry& entry : entries) {
        out.text(entry.name, 4);
        out.u32(static_cast<std::uint32_t>(entry.score));
    }
    return std::string(pc::charactersOf(out.bytes()));
}

std::string config(std::int32_t hiscores) {
    pc::ByteWriter out;
    for (const std::int32_t value : {1, 2, hiscores, 0, 0}) out.u32(static_cast<std::uint32_t>(value));
    return std::string(pc::charactersOf(out.bytes()));
}

constexpr std::int32_t kReset = 0, kKeep = 1;

// The first page of ranks on unit 1, when all five of them are up.
const Script kFirstRanks = until("G0 H1-init demo level...", 120) + wait(4.6) + shot(1, "ranks");

struct Hiscores : Plh {
    pc::Image ranks(const std::string* table, std::int32_t keep) {
        if (!folder.exists(kConfigFile)) run("", {"/acc"});
        folder.write(kConfigFile, config(keep));
        if (table) {
            folder.write(kHiscores, *table);
        } else {
            std::filesystem::remove(folder.path(kHiscores));
        }
        run(kFirstRanks, {"/vd", "/acc"});
        EXPECT_EQ(outcome.status, 0) << outcome.errors;
        return test::readScreenshot(folder.path("ranks.png"));
    }
};

// A fresh pod finds the built-in table in its file, as a game end would have written it.
TEST_F(Hiscores, AFreshPodShipsTheBuiltInTable) {
    run("", {"/acc"});
    std::vector<Entry> builtIn;
    for (const plh::BuiltInScore& entry : plh::kBuiltInScores) builtIn.push_back({{entry.initials, 4}, entry.score});
    EXPECT_EQ(folder.read(kHiscores), tableBytes(builtIn));
}

TEST_F(Hiscores, TheFileIsReadWhenKeptAndADamagedOneAsFarAsItGoes) {
    // Two entries whose names run into their fourth byte, and half a third: the rest stay built in.
    const std::string damaged = tableBytes({{"QWER", 99999}, {"ASDF", 88888}}) + "ZXCV";
    const std::string sound = tableBytes({{std::string("QWE\0", 4), 99999},
                                          {std::string("ASD\0", 4), 88888},
                                          {std::string("EDY\0", 4), 13000},
                                          {std::string("HOG\0", 4), 12000},
                                          {std::string("CLA\0", 4), 11000},
                                          {std::string("PEL\0", 4), 10000},
                                          {std::string("VLT\0", 4), 8500},
                                          {std::string("BNK\0", 4), 6000},
                                          {std::string("CSH\0", 4), 4000},
                                          {std::string("LOT\0", 4), 2000}});
    ASSERT_EQ(sound.size(), 80u);
    const pc::Image builtIn = ranks(nullptr, kKeep);
    const pc::Image kept = ranks(&sound, kKeep);
    const pc::Image readSafely = ranks(&damaged, kKeep);
    const pc::Image reset = ranks(&sound, kReset);
    EXPECT_GT(test::shareDiffering(kept, builtIn), 0.001) << "the file's names and scores are shown";
    EXPECT_EQ(test::shareDiffering(readSafely, kept), 0) << "three letters of each name, the rest built in";
    EXPECT_EQ(test::shareDiffering(reset, builtIn), 0) << "Reset leaves the file unread";
}

}  // namespace
}  // namespace play
