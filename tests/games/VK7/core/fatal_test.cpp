#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "exit_reason.h"
#include "games/VK7/core/fatal.h"
#include "tests/support/test_pc.h"

namespace vk7 {
namespace {

TEST(Exit, OnlyAFaultGivesAFailingStatus) {
    test::Pc pc;
    EXPECT_EQ(exitReasonOf([] { VK7_fatal_exit("Error (%d)", -7); }), "Error (-7)");
    EXPECT_EQ(exitReasonOf([] { VK7_fatal_exit(""); }), "orderly: ");
    EXPECT_EQ(exitReasonOf([] { VK7_user_break(); }), "orderly: User break");
}

TEST(Exit, AFaultWhileClosingDoesNotCloseAgain) {
    test::Pc pc;
    static int closings;
    closings = 0;
    hooks.shutDown = [](std::string_view) {
        if (++closings == 1) VK7_fatal_exit("again");
    };
    EXPECT_THROW(VK7_user_break(), pc::ProgramExit);
    EXPECT_EQ(closings, 1);
}

}  // namespace
}  // namespace vk7
