#include "tests/support/play_bench/play_bench.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <thread>

#include "pc/format.h"
#include "tests/support/run.h"
#include "tests/support/scratch_folder.h"

namespace test {
namespace {

constexpr int kSecondsPlayed = 85;
constexpr int kDegreesPerSecond = 25;

// The shot that marks the end of the run-up.
constexpr const char* kPlayStarts = "playing.png";

rusage usageOfPods() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage;
}

double processorSeconds(const rusage& usage) {
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

bool hasEnded(int process) {
    siginfo_t ending{};
    return waitid(P_PID, process, &ending, WEXITED | WNOHANG | WNOWAIT) != 0 || ending.si_pid != 0;
}

// The processor time that a process has had by the time it makes a file.
double processorSecondsUntil(const std::string& path, int process) {
    using namespace std::chrono_literals;
    while (!std::filesystem::exists(path) && !hasEnded(process)) std::this_thread::sleep_for(2ms);
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(process, &clock) == 0) clock_gettime(clock, &used);
    return used.tv_sec + used.tv_nsec / 1e9;
}

// Seats 1 and 2 walking and firing, both headsets heard, while each rider looks and aims along its heading.
std::string walkFireAndLook(const std::function<int(int degreesTurned)>& heading) {
    std::string script = "record 1 /dev/null\nrecord 2 /dev/null\n";
    for (const int seat : {1, 2}) script += pc::format("press %d walk\npress %d fire\n", seat, seat);
    for (int second = 0; second < kSecondsPlayed; ++second) {
        for (const int seat : {1, 2}) {
            const int degrees = heading(second * kDegreesPerSecond) * (seat == 1 ? 1 : -1);
            script +=
                pc::format("head %d 0 120 1400 %d 0 0\nhand %d 60 270 1000 %d 0 0\n", seat, degrees, seat, degrees);
        }
        script += "wait 1\n";
    }
    return script;
}

int measurePlay(const PlayBench& bench) {
    const ScratchFolder folder;
    double runUp = 0;
    const auto timeRunUp = [&](int process) { runUp = processorSecondsUntil(folder.path(kPlayStarts), process); };
    const std::string script =
        bench.upToPlay + "shot 1 " + kPlayStarts + '\n' + walkFireAndLook(bench.heading) + "off\n";
    const Outcome outcome =
        run(folder, {.program = bench.program, .arguments = bench.arguments, .script = script, .meanwhile = timeRunUp});
    if (outcome.status != 0) {
        std::fputs(outcome.errors.c_str(), stderr);
        return EXIT_FAILURE;
    }
    const double seconds = processorSeconds(usageOfPods()) - runUp;
    std::printf("%d s %s took %.2f s of one core, in %ld MB; times real time:\n", kSecondsPlayed, bench.what.c_str(),
                seconds, usageOfPods().ru_maxrss / 1024);
    std::printf("%.1f\n", kSecondsPlayed / seconds);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace test

int main() { return test::measurePlay(test::playBench()); }
