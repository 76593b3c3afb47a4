// The program's one way out.
#include <string>
#include <vector>

#include "games/KORVA/core/fatal.h"
#include "pc/runtime.h"
#include "pod.h"

namespace korva {
namespace {

struct Closing {
    std::string reason;
    bool save;
};

std::vector<Closing> closings;

int statusOf(void (*what)()) {
    try {
        what();
    } catch (const pc::ProgramExit& exit) {
        return exit.status;
    }
    return -1;
}

struct Exit : Pod {
    Exit() { closings.clear(); }
};

TEST_F(Exit, AUserBreakEndsWithStatus0) {
    shutDown = [](std::string_view reason, bool save) { closings.push_back({std::string(reason), save}); };
    EXPECT_EQ(statusOf([] { GAME_exit_error("User break"); }), 0);
    ASSERT_EQ(closings.size(), 1u);
    EXPECT_EQ(closings[0].reason, "User break");
    EXPECT_TRUE(closings[0].save);
}

// A save that fails at the exit ends the program again: that closes once more, without the save.
TEST_F(Exit, AFaultWhileSavingClosesWithoutTheSaveAndEndsWithStatus1) {
    shutDown = [](std::string_view reason, bool save) {
        closings.push_back({std::string(reason), save});
        if (save) GAME_exit_error("Cannot write file %s", "runfiles\\hiscores.dbs");
        GAME_exit_error("Fault while closing");  // never closes a third time
    };
    EXPECT_EQ(statusOf([] { GAME_exit_error("User break"); }), 1);
    ASSERT_EQ(closings.size(), 2u);
    EXPECT_TRUE(closings[0].save);
    EXPECT_EQ(closings[1].reason, "Cannot write file runfiles\\hiscores.dbs");
    EXPECT_FALSE(closings[1].save);
}

}  // namespace
}  // namespace korva
