// Saving a file of the host so that it is never half written: the bytes go to a file beside it and only then take
// its name, so whatever happens the file is the old or the new. pc::saveFile saves a program's files this way too.
//
// Sync::ToDisk also puts the file and then its folder onto the disk, so that the new file outlives a power cut.
// Those two fsyncs cost a millisecond or two a file, and far more on a busy disk: take them for the few files that
// matter, such as a program's saves and the home's ledger. Files that are made again from the build (the built
// content, the home's copies of it) take Sync::None; syncing the copies made a fresh home's first start take about
// 1 s in place of 0.2 s.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string_view>

#include "pc/bytes.h"

namespace pc {

enum class Sync { ToDisk, None };

// What the unfinished file beside the target is called. A program's files are on its DOS drives, where ".$$$" is
// the old mark of a scratch file; the host's own files take the plainer ".new".
constexpr std::string_view kUnfinishedProgramFile = ".$$$";
constexpr std::string_view kUnfinishedHostFile = ".new";

// What a file that the pod makes may be, less the umask: read and written by everyone.
constexpr mode_t kNewFileMode = 0666;

// `fill` makes the file that it is given, beside `path`; then that file takes the name `path`. False when a step
// fails, and errno says why; nothing is left beside it (nor when `fill` throws), and `path` is as it was, unless
// only the last step failed, the folder's sync, when `path` is already the new file.
bool replaceWhole(const std::filesystem::path& path, std::string_view unfinishedSuffix, Sync sync,
                  const std::function<bool(const std::filesystem::path& beside)>& fill);

// Makes a new file and lets `write` fill it through its descriptor, never through a link and never into a file that
// is already there: whatever a save cut short left under the name is removed first, and a link planted there goes
// with it. False, and errno says why, when a step fails.
bool fillAfresh(const std::filesystem::path& path, const std::function<bool(int descriptor)>& write);

// Writes every byte, however many calls it takes. False, and errno says why, when one fails.
bool writeWhole(int descriptor, ByteSpan bytes);

// False when a step fails, as for replaceWhole.
bool saveHostFile(const std::filesystem::path& path, ByteSpan bytes, Sync sync);

}  // namespace pc
