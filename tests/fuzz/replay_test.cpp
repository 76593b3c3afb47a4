// Each kept input, inputs/ENTRY/WHAT, once showed a fault in its entry's parser. Under the sanitizers a fault
// that came back would stop the test. Each entry runs in a process of its own, as it does in the fuzzer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/fuzz/entries.h"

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

}  // namespace
