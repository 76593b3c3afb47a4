// The library's configuration record: defaults, console presets, the [TRK] section and later edits.
#pragma once

#include "trk.h"

extern TRKCONFIG TRKI_config;

// Restores the defaults and reads the section; returns the section's result.
INT32 TRKI_InitConfig();
// 0, TRK_ERR_CONFIG_FILE, or the code of the last bad line.
INT32 TRKI_ReadConfigFile();
// Gives every sensor the world offset and hemisphere of that model of pod.
INT32 TRKI_SetConsoleType(INT32 consoleType);
// Takes the writable fields of `wanted` into the record, and nothing to the cards. Returns the last refusal.
INT32 TRKI_TakeConfig(const TRKCONFIG& wanted);
