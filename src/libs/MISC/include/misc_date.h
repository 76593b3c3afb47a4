// The present local date and time as text. A result lasts until the same function is called again.
#pragma once

#include "qrctypes.h"

const CHAR* DATE_GetDateTimeS();  // 08 Jun 1995 11:18:37
const CHAR* DATE_GetDateS();      // 08 Jun 1995
const CHAR* DATE_GetTimeS();      // 11:18:37
