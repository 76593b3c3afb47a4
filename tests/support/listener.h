// Picks a game's own samples out of a recording by their waveform: the greatest normalised cross-correlation of a
// sample's beginning with any stretch of what was heard. A sample heard alone is near 1 wherever it is panned or
// however loud; one heard over others less; one never played near 0. Speech is found reliably; an effect may be
// masked.
#pragma once

#include <string>
#include <vector>

#include "tests/support/media.h"

namespace test {

class Listener {
public:
    static constexpr double kExcerptSeconds = 0.74;  // of a sample's start, looked for unless told otherwise

    // `game` is the game's folder on drive c: ("VK7"); its samples are read from the built disk.
    Listener(const Recording& recording, std::string game);

    // The sample is named as in the game's sounds directory: "welcome". 0 to 1, at the best moment. Looking for a
    // shorter start finds a sound that dies away into a long tail, or is soon joined by others, by what is its own.
    double likeness(const std::string& sample, double seconds = kExcerptSeconds) const;
    bool heard(const std::string& sample) const;

private:
    std::vector<double> sound_;   // what was heard, as condensed as a sample
    std::vector<double> energy_;  // of sound_, summed up to each point
    std::string game_;
};

}  // namespace test
