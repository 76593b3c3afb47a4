// Plays one game on both units, a player at each and the computer in the other two seats, both players walking,
// looking about and firing all the while, with both headsets drawn and mixed. The run up to level 1 is not counted.
#include "tests/support/play_bench/play_bench.h"

namespace {

// Both seats pay; the second one's link button starts one game for both, and the operator's key ends the start
// room.
constexpr const char* kUpToPlay = R"script(
    until "H2-set title screen..." 60
    wait 1
    coin 1
    coin 2
    until "Link:2" 2
    press 2 link
    wait 0.2
    release 2 link
    until "Models used in level" 20
    wait 2
    key F12
    wait 0.5
    key TAB
    until "KEYGAME = 0" 2
    key *
    until "Initialising Level (Game 0, Level 1)" 10
    until "Models used in level" 20
    wait 1
)script";

}  // namespace

// The heads sweep to and fro, the hands aim with them.
test::PlayBench test::playBench() {
    return {.program = "plh",
            .arguments = {"/vd"},
            .upToPlay = kUpToPlay,
            .heading = [](int turned) { return turned % 180 - 90; },
            .what = "of play on both units"};
}
