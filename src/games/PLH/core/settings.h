// The operator's settings, kept in config.bin, and the values the rest of the program takes from them.
#pragma once

#include <optional>

#include "games/PLH/defs/settings.h"
#include "pc/bytes.h"
#include "qrctypes.h"

namespace plh {

inline ConfigValues Config = kBuiltInConfig;

inline INT32 TimeLimitSeconds = kTimeLimitSeconds[kBuiltInConfig[ConfigTimeLimit]];
inline bool KeepHiscores = true;
inline LinkRole LinkRoleSetting = LinkNone;
inline bool CameraFitted = false;

// The file's values, each one that is out of its range replaced by its built-in value. A file shorter than
// the five values gives nothing.
std::optional<ConfigValues> ParseConfig(pc::ByteSpan bytes);
pc::Bytes ConfigBytes(const ConfigValues& values);

void LoadConfig();  // Config keeps the built-in values when the file is missing or short
void SaveConfig();  // whole or not at all; a failure is logged
void ApplyConfig(); // LoadConfig, then the settings taken from Config
void TakeConfig();  // only the settings taken from Config

}  // namespace plh
