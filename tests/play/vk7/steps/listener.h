// Picks the game's own samples out of a recording. Speech is found reliably; an effect may be masked.
#pragma once

#include <string>
#include <vector>

#include "tests/support/media.h"

namespace steps {

class Listener {
public:
    explicit Listener(const test::Recording& recording);

    // The sample is named as in the game's sounds directory: "welcome".
    double likeness(const std::string& sample) const;  // at the best moment, 0 to 1
    bool heard(const std::string& sample) const;

private:
    std::vector<float> sound_;
};

}  // namespace steps
