// Saving a file of the host so that it is never half written: the bytes go to a file beside it, onto the disk,
// and only then take its name. For the host's own files; a program's files are saved by pc::saveFile.
#pragma once

#include <filesystem>

#include "pc/bytes.h"

namespace pc {

// False when a step fails; then `path` is as it was, and nothing is left beside it.
bool saveHostFile(const std::filesystem::path& path, ByteSpan bytes);

}  // namespace pc
