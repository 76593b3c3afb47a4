// Plays a game with both seats walking, turning and firing, while both headsets are drawn
// and mixed. The run up to the start of play is not counted.
#include "tests/support/play_bench/play_bench.h"

namespace {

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

}  // namespace

test::PlayBench test::playBench() {
    return {.program = "vk7", .upToPlay = kUpToPlay, .heading = [](int turned) { return turned; }, .what = "of play"};
}
