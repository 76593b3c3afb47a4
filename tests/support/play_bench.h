// Measures how fast a pod plays: a script runs up to play, and the processor time of the play after it, against
// the simulated seconds it lasts, is the figure printed.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace test {

struct PlayBench {
    std::string program;
    std::vector<std::string> arguments;
    std::string upToPlay;  // not counted
    std::string play;      // lasts `secondsPlayed` of the pod's clock
    int secondsPlayed = 0;
    std::string what;  // of the play measured: "of play on both seats"
};

// The exit status for the benchmark's main.
int measurePlay(const PlayBench& bench);

// Seats 1 and 2 walking and firing for the seconds given, both headsets heard, while each rider looks and aims
// along the heading, in degrees, that `azimuth`(second, seat) gives.
std::string walkFireAndLook(int seconds, const std::function<int(int second, int seat)>& azimuth);

}  // namespace test
