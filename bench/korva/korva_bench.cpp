// Plays a game on both seats of one pod, each rider looking about and firing all the while, with both headsets
// drawn and both seats' sound mixed. The clock stands (/FT), so that both ride on through the stages for the whole
// of the measure. The run up to the start of the ride is not counted.
#include "tests/support/play_bench/play_bench.h"

namespace {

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
)";

}  // namespace

// The heads sweep round the way the riders look about, the hands aim with them.
test::PlayBench test::playBench() {
    return {.program = "korva",
            .arguments = {"/FT"},
            .upToPlay = kUpToPlay,
            .heading = [](int turned) { return turned % 120 - 60; },
            .what = "of play on both seats"};
}
