// Two pods of one site open side by side on a desktop that no window manager runs, where the keyboard stays with
// the window that last took it. A click on a pod's window gives it the keyboard, so the operator's ESC that follows
// ends that pod and not the other, wherever the pointer has gone since.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "cabinet/window/layout.h"
#include "tests/support/run.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;

std::string output(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return "";
    std::string text;
    for (int c; (c = std::fgetc(pipe)) != EOF;) text += char(c);
    pclose(pipe);
    return text;
}

bool installed(const char* program) { return !output(std::string("command -v ") + program).empty(); }

// A display of its own, which it finds free and names.
class XServer {
    static constexpr int kDisplayFd = 9;  // clear of the pipe's own ends

public:
    XServer() {
        int ends[2];
        if (pipe(ends) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, ends[0]);
        posix_spawn_file_actions_adddup2(&actions, ends[1], kDisplayFd);
        for (const int stream : {STDOUT_FILENO, STDERR_FILENO})
            posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", O_WRONLY, 0);
        std::array<std::string, 6> words{"Xvfb",    "-displayfd", std::to_string(kDisplayFd),
                                         "-screen", "0",          "2560x1400x24"};
        std::array<char*, 7> argv{};
        for (std::size_t i = 0; i < words.size(); ++i) argv[i] = words[i].data();
        posix_spawnp(&process_, "Xvfb", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        char digits[16] = {};
        if (read(ends[0], digits, sizeof digits - 1) > 0) name_ = ':' + std::to_string(std::atoi(digits));
        close(ends[0]);
        // It names the display a little before it takes connections.
        for (int tries = 0; tries < 100 && tell("getmouselocation").empty(); ++tries)
            std::this_thread::sleep_for(100ms);
    }
    ~XServer() {
        if (process_ <= 0) return;
        kill(process_, SIGTERM);
        waitpid(process_, nullptr, 0);
    }

    const std::string& name() const { return name_; }
    std::string tell(const std::string& xdotool) const {
        return output("DISPLAY=" + name_ + " timeout 30 xdotool " + xdotool);
    }

private:
    pid_t process_ = 0;
    std::string name_;
};

struct Pod {
    Pod(const XServer& x, int node) {
        // The display's own libraries keep to the end what they allocate, which the leak check would count.
        const char* sanitizer = std::getenv("ASAN_OPTIONS");
        test::Run run{.program = "vk7",
                      .environment = {{"DISPLAY", x.name()},
                                      {"POD_SITE", "7491,7492"},
                                      {"POD_NODE", std::to_string(node)},
                                      {"ASAN_OPTIONS", std::string(sanitizer ? sanitizer : "") + ":detect_leaks=0"}},
                      .meanwhile = [this](int id) { process = id; }};
        outcome = test::start(folder, run);
    }
    ~Pod() {
        if (process > 0 && !endsWithin(0s)) kill(process, SIGKILL);
    }

    bool endsWithin(std::chrono::seconds time) const {
        return !outcome.valid() || outcome.wait_for(time) == std::future_status::ready;
    }

    test::ScratchFolder folder;
    std::future<test::Outcome> outcome;
    std::atomic<int> process = 0;
};

// Where to click in the middle of each pod's operator screen, which takes no seat: the pods open side by side in
// node order.
std::vector<std::string> clicksOn(const XServer& x, int pods) {
    std::vector<std::pair<int, std::string>> clicks;
    for (int tries = 0; tries < 1200 && std::ssize(clicks) < pods; ++tries) {
        std::this_thread::sleep_for(100ms);
        clicks.clear();
        std::istringstream windows(x.tell("search --onlyvisible --name Wyvorn"));
        for (std::string window; windows >> window;) {
            const std::string geometry = x.tell("getwindowgeometry --shell " + window);
            int left = 0, top = 0, width = 0;
            std::sscanf(geometry.c_str() + geometry.find("X="), "X=%d\nY=%d\nWIDTH=%d", &left, &top, &width);
            const SDL_Rect screen = cabinet::layoutFor(std::nullopt).operatorScreen;
            const float scale = float(width) / cabinet::kDesignWidth;
            clicks.emplace_back(left, "mousemove " + std::to_string(left + int((screen.x + screen.w / 2) * scale)) +
                                          ' ' + std::to_string(top + int((screen.y + screen.h / 2) * scale)) +
                                          " click 1");
        }
    }
    std::ranges::sort(clicks);
    std::vector<std::string> inOrder;
    for (const auto& [left, click] : clicks) inOrder.push_back(click);
    return inOrder;
}

TEST(Focus, FollowsAClickAndStaysWhenThePointerLeaves) {
    if (!installed("Xvfb") || !installed("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool";
    const XServer x;
    ASSERT_FALSE(x.name().empty());
    Pod first(x, 1), second(x, 2);
    const std::vector<std::string> clicks = clicksOn(x, 2);
    if (clicks.size() != 2) {
        for (Pod* pod : {&first, &second})
            if (pod->endsWithin(0s)) ADD_FAILURE() << "a pod ended at once: " << pod->outcome.get().errors;
        FAIL() << clicks.size() << " windows on " << x.name() << ": " << x.tell("search --name .");
    }

    // A pod in the midst of its start-up takes no events yet, so the click and the key are tried again until one
    // of the pods ends: it must be the one clicked.
    const auto clickAndEscape = [&](const std::string& click, Pod& clicked, const Pod& other) {
        for (int tries = 0; tries < 60; ++tries) {
            x.tell(click);
            std::this_thread::sleep_for(500ms);
            x.tell("mousemove 0 0");
            x.tell("key Escape");
            if (clicked.endsWithin(2s)) return true;
            if (other.endsWithin(0s)) return false;
        }
        return false;
    };
    EXPECT_TRUE(clickAndEscape(clicks[0], first, second)) << "the key went to the other pod, or to none";
    EXPECT_FALSE(second.endsWithin(0s));
    EXPECT_TRUE(clickAndEscape(clicks[1], second, first));
    if (first.endsWithin(0s)) {
        const test::Outcome ended = first.outcome.get();
        EXPECT_EQ(ended.status, 0) << ended.errors;
    }
}

}  // namespace
