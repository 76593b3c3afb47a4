// Plays a game with both seats walking, turning and firing, while both headsets are drawn
// and mixed. The run up to the start of play is not counted.
#include <string>

#include "tests/support/play_bench.h"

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
)";

std::string play() {
    return test::walkFireAndLook(
        kSecondsPlayed, [](int second, int seat) { return second * kDegreesPerSecond * (seat == 1 ? 1 : -1); });
}

}  // namespace

int main() {
    return test::measurePlay(
        {.program = "vk7", .upToPlay = kUpToPlay, .play = play(), .secondsPlayed = kSecondsPlayed, .what = "of play"});
}
