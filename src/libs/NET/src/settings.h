// The [NET] section of the configuration file.
#pragma once

#include <optional>

#include "qrctypes.h"

namespace net {

struct Settings {
    INT32 NetworkPort = 0;
    INT32 NetworkRam = 0;  // linear address
    INT32 NetworkIRQ = 0;
    bool eightBit = false;
};

// Nothing if there is no file, or no such section in it.
std::optional<Settings> readSettings();

}  // namespace net
