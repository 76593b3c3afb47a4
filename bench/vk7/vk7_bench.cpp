// Plays a game with both seats walking, turning and firing, while both headsets are drawn
// and mixed. The run up to the start of play is timed alone and taken off.
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

#include "pc/format.h"
#include "tests/support/run.h"

namespace {

constexpr int kSecondsPlayed = 85;
constexpr int kDegreesPerSecond = 25;

constexpr const char* kUpToPlay = R"(
    until "Done" 120
    wait 1
    tap 1 fire
    until "Free Pix memory" 10
    coin 1
    coin 2
    wait 1
    tap 1 link
    until "Starting 2-player game" 400
    wait 31
    record 1 /dev/null
    record 2 /dev/null
    press 1 walk
    press 2 walk
    press 1 fire
    press 2 fire
)";

std::string play() {
    std::string script;
    for (int second = 0; second < kSecondsPlayed; ++second) {
        for (const int seat : {1, 2}) {
            const int azimuth = second * kDegreesPerSecond * (seat == 1 ? 1 : -1);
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

double timeOf(const std::string& script) {
    const test::ScratchFolder folder;
    const double before = processorSeconds(usageOfPods());
    const auto outcome = test::run(folder, {"vk7", {}, script + "off\n"});
    if (outcome.status != 0) {
        std::fputs(outcome.errors.c_str(), stderr);
        std::exit(EXIT_FAILURE);
    }
    return processorSeconds(usageOfPods()) - before;
}

}  // namespace

int main() {
    const double seconds = timeOf(kUpToPlay + play()) - timeOf(kUpToPlay);
    std::printf("%d s of play took %.2f s of one core, in %ld MB; times real time:\n", kSecondsPlayed, seconds,
                usageOfPods().ru_maxrss / 1024);
    std::printf("%.1f\n", kSecondsPlayed / seconds);
}
