// Every drive of the machine and its space, found without DOS stopping to ask about an empty one.
#pragma once

#include <optional>
#include <vector>

#include "pc/directory.h"

namespace tools {

struct Drive {
    char letter;
    std::optional<pc::DiskSpace> space;  // none after an error
    bool notReady;                       // the error was that it holds no medium
};

// From A: to Z:. The current drive stays as it was.
std::vector<Drive> surveyDrives();

}  // namespace tools
