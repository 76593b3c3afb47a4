// The error codes of the statistics library and its file layer.
#pragma once

#include "qrctypes.h"

enum : INT32 {
    STAT_ERR_DIRECTORY = -15000,
    STAT_ERR_CREATE = -15001,
    STAT_ERR_READ = -15002,
    STAT_ERR_EOF = -15003,  // the ordinary end of a walk
    STAT_ERR_OPEN = -15004,
    STAT_ERR_UPDATE = -15005,
    STAT_ERR_PLAYER = -15006,
    STAT_ERR_VERSION = -15007,
    STAT_ERR_MISC_VERSION = -15008,
};
