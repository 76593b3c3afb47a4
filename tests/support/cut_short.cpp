#include "tests/support/cut_short.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <optional>

#include "pc/machine/machine.h"

namespace test {
namespace {

using namespace std::chrono_literals;

constexpr pc::Duration kStep = 10us;  // finer than any cost that a file call spends
constexpr int kMostSteps = 20'000;
constexpr std::size_t kMostSizes = 40;

struct Death {
    std::optional<pc::Duration> moment;  // on the pod's clock
    std::optional<rlim_t> fileSize;      // a write past it kills
};

void setFileSizeLimit(rlim_t bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

// Whether the child died before `save` returned.
bool diedSaving(const std::function<void()>& save, Death death) {
    const pid_t child = fork();
    if (child == 0) {
        pc::Alarm killer(pc::machine().clock, [] { std::raise(SIGKILL); });
        if (death.moment) killer.setAt(*death.moment);
        if (death.fileSize) {
            std::signal(SIGXFSZ, SIG_DFL);
            const rlimit noCore{0, 0};
            setrlimit(RLIMIT_CORE, &noCore);
            setFileSizeLimit(*death.fileSize);
        }
        save();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status);
}

}  // namespace

void onFullDisk(std::size_t bytes, const std::function<void()>& save) {
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setFileSizeLimit(bytes);
    save();
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);
}

void killAtEveryStep(const std::function<void()>& save, std::size_t fromBytes, std::size_t toBytes,
                     const std::function<void()>& check) {
    const pc::Duration start = pc::machine().clock.now();
    int steps = 0;
    for (bool killed = true; killed && steps < kMostSteps; ++steps) {
        killed = diedSaving(save, {.moment = start + steps * kStep});
        check();
    }
    EXPECT_LT(steps, kMostSteps) << "the save never ended";
    EXPECT_GT(steps, 1) << "the save spent none of the pod's time, so it was never cut short";

    const std::size_t stride = std::max<std::size_t>(1, (std::max(fromBytes, toBytes) - fromBytes) / kMostSizes);
    for (std::size_t bytes = fromBytes; bytes <= toBytes; bytes += stride) {
        EXPECT_TRUE(diedSaving(save, {.fileSize = bytes})) << "no write went past " << bytes << " bytes";
        check();
    }
}

}  // namespace test
