// Each kept input, inputs/ENTRY/WHAT, once showed a fault in its entry's parser. Under the sanitizers a fault
// that came back would stop the test. Each entry runs in a process of its own, as it does in the fuzzer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/fuzz/entries.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

const fs::path kInputs = POD_FUZZ_INPUTS;

std::vector<std::string> foldersOfInputs() {
    std::vector<std::string> names;
    std::error_code none;
    for (const auto& folder : fs::directory_iterator(kInputs, none)) names.push_back(folder.path().filename());
    return names;
}

class KeptInputs : public testing::TestWithParam<std::string> {};

TEST_P(KeptInputs, PassTheirParser) {
    const fuzz::Entry* entry = fuzz::entryNamed(GetParam());
    ASSERT_NE(entry, nullptr) << "no entry for " << GetParam();
    for (const auto& file : fs::directory_iterator(kInputs / GetParam())) {
        SCOPED_TRACE(file.path().filename());
        std::ostringstream bytes;
        bytes << std::ifstream(file.path(), std::ios::binary).rdbuf();
        entry->run(pc::bytesOf(bytes.str()));
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, KeptInputs, testing::ValuesIn(foldersOfInputs()), [](const auto& info) {
    std::string name = info.param;
    std::ranges::replace(name, '-', '_');
    return name;
});
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(KeptInputs);

// `./pod fuzz` alone reads the names from the table's source, so that listing them builds nothing: every tool that
// a build would run is replaced by one that leaves a mark.
TEST(PodFuzz, ListsTheTablesEntriesWithoutBuilding) {
    test::ScratchFolder folder;
    const fs::path tools = folder.path("tools"), mark = folder.path("built");
    fs::create_directories(tools);
    for (const char* tool : {"cmake", "ninja", "apt-get", "sudo", "ctest"}) {
        std::ofstream(tools / tool) << "#!/bin/sh\ntouch " << mark << "\nexit 1\n";
        fs::permissions(tools / tool, fs::perms::owner_all);
    }
    const std::string command = "PATH=" + tools.string() + ":/usr/bin:/bin bash " POD_SOURCE_DIR "/pod fuzz";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string printed;
    for (int c; (c = std::fgetc(pipe)) != EOF;) printed += char(c);
    EXPECT_EQ(pclose(pipe), 0);

    std::string expected = "Entries:";
    for (const fuzz::Entry& entry : fuzz::entries()) expected += " " + std::string(entry.name);
    EXPECT_EQ(printed, expected + "\n");
    EXPECT_FALSE(fs::exists(mark));
}

}  // namespace
