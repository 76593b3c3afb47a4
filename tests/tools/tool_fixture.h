// Runs a tool as a process, in a home whose drives hold only what the test puts there.
#pragma once

#include <gmock/gmock.h>

#include <filesystem>

#include "tests/support/run.h"

using namespace std::string_literals;
using testing::EndsWith;
using testing::HasSubstr;

class ToolTest : public testing::Test {
protected:
    using Arguments = std::vector<std::string>;

    // A tool fills its home from the disk beside its bin folder, and this copy has none.
    explicit ToolTest(const std::string& name) : program_(copy_.path("bin/" + name)) {
        std::filesystem::create_directory(copy_.path("bin"));
        std::filesystem::copy_file(test::builtPath("bin/" + name), program_);
    }

    // Returns what was printed.
    std::string run(const Arguments& arguments, int expectedStatus = 0) {
        const test::Outcome outcome = test::run(folder, {program_, arguments});
        EXPECT_EQ(outcome.status, expectedStatus) << testing::PrintToString(arguments) << outcome.output;
        EXPECT_EQ(outcome.errors, "");
        return outcome.output;
    }

    void addExperience(const std::string& directory, const std::string& code, const std::string& descriptor) {
        const std::string stem = "home/" + directory + '/' + code;
        folder.write(stem + ".exe", "program");
        folder.write(stem + ".inf", descriptor);
        folder.write(stem + "run.bat", "start");
    }

    const std::string& program() const { return program_; }

    const test::ScratchFolder folder;  // drive h:, with c: and d: under home/

private:
    const test::ScratchFolder copy_;
    std::string program_;
};
