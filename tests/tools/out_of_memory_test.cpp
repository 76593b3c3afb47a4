// A tool given a file too big for its memory says so, naming the file, rather than what the host's library threw.
#include <sys/resource.h>

#include "tests/tools/tool_fixture.h"

namespace {

constexpr rlim_t kMemory = rlim_t(1536) << 20;  // of address space, far more than a tool needs
constexpr std::uintmax_t kHuge = std::uintmax_t(3) << 30;

struct ShortOfMemory : ToolTest {
    explicit ShortOfMemory(const std::string& name) : ToolTest(name) {}
    void TestBody() override {}

    using ToolTest::folder;

    test::Outcome runWithin(const Arguments& arguments) {
        rlimit usual{};
        getrlimit(RLIMIT_AS, &usual);
        const rlimit limited{kMemory, usual.rlim_max};
        setrlimit(RLIMIT_AS, &limited);
        const test::Outcome outcome = test::run(folder, {program(), arguments});
        setrlimit(RLIMIT_AS, &usual);
        return outcome;
    }
};

TEST(Tools, ShortOfMemoryNameTheFile) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's shadow memory takes more address space than the limit leaves";
#endif
    for (const auto& [tool, file] : {std::pair("gratten", "wall.tga"), std::pair("polywend", "scene.asc")}) {
        ShortOfMemory pod(tool);
        pod.folder.write(file, "");
        std::filesystem::resize_file(pod.folder.path(file), kHuge);
        const test::Outcome outcome = pod.runWithin({file});
        EXPECT_EQ(outcome.status, 1) << tool;
        EXPECT_EQ(outcome.errors, "pod: Insufficient memory to hold H:\\"s + file + "\n") << tool;
    }
}

}  // namespace
