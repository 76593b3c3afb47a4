// The two files that the program rewrites: the operator's settings and the high-score table. Whatever cuts a save
// short, the file is the earlier one or the new one.
#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "fresh_records.h"
#include "games/PLH/core/hiscores.h"
#include "games/PLH/shell/main_loop.h"
#include "tests/support/cut_short.h"
#include "tests/support/test_pc.h"

namespace plh {
namespace {

using Saves = FreshRecords;

struct Save {
    const char* path;
    std::function<void()> save;
    const char* failure;  // logged when the save fails
};

TEST_F(Saves, EachFileIsTheEarlierOrTheNewWhenTheDiskIsFullOrTheSaveIsKilled) {
    const std::string earlier = "an earlier file";
    const Save saves[] = {
        {"config.bin",
         [] {
             Config = {0, 3, 0, 2, 1};
             SaveConfig();
         },
         "Could not save the settings in config.bin"},
        {"runfiles\\hiscores.bin",
         [] {
             HiscoreTable[0] = {{'N', 'E', 'W', 0}, 99000};
             SaveHiscores();
         },
         "Could not save the high scores in runfiles\\hiscores.bin"},
    };
    for (const Save& each : saves) {
        SCOPED_TRACE(each.path);
        test::Pc pc;
        pc.write(each.path, earlier);
        test::onFullDisk(10, each.save);
        EXPECT_EQ(pc.read(each.path), earlier);
        EXPECT_EQ(textRow(PlayMessages.row() - 1), each.failure);

        each.save();
        const std::string later = pc.read(each.path);
        ASSERT_NE(later, earlier);
        pc.write(each.path, earlier);
        test::killAtEveryStep(each.save, 0, later.size() - 1, [&] {
            const std::string now = pc.read(each.path);
            EXPECT_TRUE(now == earlier || now == later) << testing::PrintToString(now);
            pc.write(each.path, earlier);
        });
    }
}

}  // namespace
}  // namespace plh
