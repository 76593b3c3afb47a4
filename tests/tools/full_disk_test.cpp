// A tool that is short of room for its output says so, and leaves the earlier file as it was.
#include <sys/resource.h>

#include "tests/tools/tool_fixture.h"

namespace {

struct OnAFullDisk : ToolTest {
    explicit OnAFullDisk(const std::string& name) : ToolTest(name) {}
    void TestBody() override {}

    using ToolTest::folder;

    test::Outcome runWithin(rlim_t bytes, const Arguments& arguments) {
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit limited{bytes, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limited);
        const test::Outcome outcome = test::run(folder, {program(), arguments});
        setrlimit(RLIMIT_FSIZE, &usual);
        return outcome;
    }
};

TEST(Outputs, OutliveAFullDisk) {
    const std::string triangle =
        "Named object: \"o\"\nTri-mesh, Vertices: 3 Faces: 1\nVertex list:\nVertex 0: X:-1 Y:1.7 Z:0.043\n"
        "Vertex 1: X:3 Y:-1.7 Z:0\nVertex 2: X:0 Y:0 Z:2\nFace list:\nFace 0: A:0 B:1 C:2 AB:1 BC:1 CA:1\n";
    const struct {
        std::string tool;
        std::vector<std::string> arguments;
        std::string input, inputBytes, output;
    } cases[] = {
        {"version", {"a.exe", "/fout"}, "a.exe", "$VER:" + std::string(2000, 'V') + '\0', "out"},
        {"polywend", {"scene.asc"}, "scene.asc", triangle, "scene.MFF"},
        {"quellbin", {"a.txt", "b.txt"}, "a.txt", std::string(2000, '\n'), "b.txt"},
    };
    for (const auto& [tool, arguments, input, inputBytes, output] : cases) {
        OnAFullDisk pod(tool);
        pod.folder.write(input, inputBytes);
        pod.folder.write(output, "earlier");
        const test::Outcome outcome = pod.runWithin(100, arguments);
        EXPECT_NE(outcome.status, 0) << tool;
        EXPECT_EQ(pod.folder.read(output), "earlier") << tool;
    }
}

}  // namespace
