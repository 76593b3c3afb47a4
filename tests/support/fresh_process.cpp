#include "tests/support/fresh_process.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

namespace test {

namespace {

// A child process keeps its results to itself, so it prints its failures where the test shows them.
[[noreturn]] void runAndReport(const std::function<void()>& body) {
    testing::TestPartResultArray results;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(&results);
        body();
    }
    bool failed = false;
    for (int i = 0; i < results.size(); ++i) {
        const testing::TestPartResult& result = results.GetTestPartResult(i);
        if (!result.failed()) continue;
        std::cerr << result << '\n';
        failed = true;
    }
    std::exit(failed ? EXIT_FAILURE : EXIT_SUCCESS);
}

}  // namespace

void inFreshProcess(const std::function<void()>& body) {
    // The child starts the test program anew, rather than going on from a copy of this process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(runAndReport(body), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

}  // namespace test
