// Each kept input, inputs/ENTRY/NAME, once showed a fault in its entry's parser. Under the sanitizers a
// fault that came back would stop the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/fuzz/entries.h"

namespace {

namespace fs = std::filesystem;

TEST(KeptInputs, PassTheirParsers) {
    const fs::path inputs = fs::path(POD_FUZZ_INPUTS);
    for (const fuzz::Entry& entry : fuzz::entries()) {
        if (!fs::is_directory(inputs / entry.name)) continue;
        for (const auto& file : fs::directory_iterator(inputs / entry.name)) {
            SCOPED_TRACE(file.path().string());
            std::ostringstream bytes;
            bytes << std::ifstream(file.path(), std::ios::binary).rdbuf();
            entry.run(pc::bytesOf(bytes.str()));
        }
    }
}

TEST(KeptInputs, AreFiledUnderAnEntry) {
    for (const auto& folder : fs::directory_iterator(fs::path(POD_FUZZ_INPUTS))) {
        EXPECT_NE(fuzz::entryNamed(folder.path().filename().string()), nullptr) << folder.path();
    }
}

}  // namespace
