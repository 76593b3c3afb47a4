// Runs part of a test in a process of its own, where no library has been opened yet. Once opened, a
// library keeps some of its state until the program ends, so what it does before that is seen only there.
//
//     test::inFreshProcess([&] { EXPECT_EQ(CD_Close(), -5026); });
#pragma once

#include <functional>

namespace test {

// The body's failures fail the test, and are shown with it.
void inFreshProcess(const std::function<void()>& body);

}  // namespace test
