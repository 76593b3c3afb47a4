#include "games/PLH/shows/hiscore_file.h"

#include <gmock/gmock.h>

#include <string>

namespace plh {
namespace {

pc::Bytes entryBytes(const std::string& name, std::uint32_t score) {
    pc::Bytes bytes(name.begin(), name.end());
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(score >> shift));
    return bytes;
}

std::string nameOf(const HiscoreEntry& entry) { return {entry.name.data(), 4}; }

TEST(HiscoreFile, EachWholeEntryIsTakenAndTheRestKeepTheirValues) {
    struct Case {
        std::size_t bytes;
        int taken;
    };
    pc::Bytes file;
    for (int rank = 0; rank < kHiscoreEntries; ++rank) {
        const pc::Bytes entry = entryBytes(std::string{"AB"} + char('A' + rank) + '\0', 90000 - rank);
        file.insert(file.end(), entry.begin(), entry.end());
    }
    for (const Case c : {Case{80, 10}, Case{81, 10}, Case{23, 2}, Case{8, 1}, Case{7, 0}, Case{0, 0}}) {
        HiscoreTableOf10 table = kBuiltInHiscores;
        ReadHiscores(pc::ByteSpan(file).first(std::min(c.bytes, file.size())), table);
        for (int rank = 0; rank < kHiscoreEntries; ++rank) {
            if (rank < c.taken) {
                EXPECT_EQ(nameOf(table[rank]), std::string{"AB"} + char('A' + rank) + '\0') << c.bytes;
                EXPECT_EQ(table[rank].score, 90000 - rank) << c.bytes;
            } else {
                EXPECT_EQ(nameOf(table[rank]), nameOf(kBuiltInHiscores[rank])) << c.bytes << " rank " << rank;
                EXPECT_EQ(table[rank].score, kBuiltInHiscores[rank].score) << c.bytes << " rank " << rank;
            }
        }
    }
}

TEST(HiscoreFile, ANameRunningOnIsEndedAtItsFourthByte) {
    pc::Bytes file = entryBytes("WXYZ", 0xFFFFFFFF);  // the score of -1 as the file stores it
    HiscoreTableOf10 table = kBuiltInHiscores;
    ReadHiscores(file, table);
    EXPECT_EQ(nameOf(table[0]), std::string("WXY\0", 4));
    EXPECT_EQ(table[0].score, -1);
}

}  // namespace
}  // namespace plh
