// Measures how fast a pod plays. A script runs up to play, and then both seats walk and fire, both headsets heard,
// while each rider looks and aims about; the processor time of that play against the simulated seconds it lasts is
// the figure printed. A bench defines what it plays, and this library's main measures it.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace test {

struct PlayBench {
    std::string program;
    std::vector<std::string> arguments;
    std::string upToPlay;  // not counted
    // The heading of seat 1, in degrees, once its rider has turned so far; seat 2 looks the mirror way.
    std::function<int(int degreesTurned)> heading;
    std::string what;  // of the play measured: "of play on both seats"
};

PlayBench playBench();

}  // namespace test
