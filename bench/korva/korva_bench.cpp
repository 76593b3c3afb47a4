// Plays a game on both seats of one pod, each rider looking about and firing all the while, with both headsets
// drawn and both seats' sound mixed. The clock stands (/FT), so that both ride on through the stages for the whole
// of the measure. The run up to the start of the ride is not counted.
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <thread>

#include "pc/format.h"
#include "tests/support/run.h"

namespace {

constexpr int kSecondsPlayed = 85;
constexpr int kDegreesPerSecond = 25;

// Both seats start within the waiting countdown, and decline the tutorial by rolling the hand.
constexpr const char* kUpToPlay = R"(
    until "Game Mode : ATTRACT_MODE" 60
    coin 1
    coin 2
    wait 1
    tap 1 start
    tap 2 start
    until "Game Mode : TUTORIAL?" 60
    hand 1 60 270 1000 0 0 60
    hand 2 60 270 1000 0 0 60
    wait 0.5
    hand 1 60 270 1000 0 0 0
    hand 2 60 270 1000 0 0 0
    until "Game Mode : PLAY_GAME" 5
    shot 1 playing.png
    record 1 /dev/null
    record 2 /dev/null
    press 1 walk
    press 2 walk
    press 1 fire
    press 2 fire
)";

// The heads sweep round the way the riders look about, the hands aim with them.
std::string play() {
    std::string script;
    for (int second = 0; second < kSecondsPlayed; ++second) {
        for (const int seat : {1, 2}) {
            const int azimuth = (second * kDegreesPerSecond % 120 - 60) * (seat == 1 ? 1 : -1);
            script +=
                pc::format("head %d 0 120 1400 %d 0 0\nhand %d 60 270 1000 %d 0 0\n", seat, azimuth, seat, azimuth);
        }
        script += "wait 1\n";
    }
    return script;
}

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

}  // namespace

int main() {
    const test::ScratchFolder folder;
    double runUp = 0;
    const auto timeRunUp = [&](int process) { runUp = processorSecondsUntil(folder.path("playing.png"), process); };
    const auto outcome = test::run(
        folder,
        {.program = "korva", .arguments = {"/FT"}, .script = kUpToPlay + play() + "off\n", .meanwhile = timeRunUp});
    if (outcome.status != 0) {
        std::fputs(outcome.errors.c_str(), stderr);
        return EXIT_FAILURE;
    }

    const double seconds = processorSeconds(usageOfPods()) - runUp;
    std::printf("%d s of play on both seats took %.2f s of one core, in %ld MB; times real time:\n", kSecondsPlayed,
                seconds, usageOfPods().ru_maxrss / 1024);
    std::printf("%.1f\n", kSecondsPlayed / seconds);
}
