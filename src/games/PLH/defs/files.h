// The names of the files that PELICAN HEIST reads and writes in its directory, beside its generators.
#pragma once

namespace plh {

inline constexpr char kExperienceCode[] = "HEIST";  // for MISC, and for the HEISTPATH search path
inline constexpr char kDiscCode[] = "PLH";          // of the disc's audio-track descriptor
inline constexpr char kExecutable[] = "PLH.EXE";

inline constexpr char kConfigFile[] = "config.bin";
inline constexpr char kConfigTextBitmap[] = "bitmaps\\ConfText.VST";
inline constexpr char kHiscoreFile[] = "runfiles\\hiscores.bin";
inline constexpr char kAnimDatabase[] = "runfiles\\animdata.dbs";

}  // namespace plh
