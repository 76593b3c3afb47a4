// Picks the game's own samples out of a recording. Speech is found reliably; an effect may be masked.
#pragma once

#include <string>
#include <vector>

#include "tests/support/media.h"

namespace test {

class Listener {
public:
    // `game` is the game's folder on drive c: ("VK7").
    Listener(const Recording& recording, std::string game);

    // The sample is named as in the game's sounds directory: "welcome".
    double likeness(const std::string& sample) const;  // at the best moment, 0 to 1
    bool heard(const std::string& sample) const;

private:
    std::vector<float> sound_;
    std::string game_;
};

}  // namespace test
