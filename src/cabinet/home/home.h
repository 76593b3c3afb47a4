// A pod's home is the host folder that holds its drives. It is filled from the disk that the build
// makes, and kept up to date with it.
#pragma once

#include <filesystem>
#include <string_view>

namespace cabinet {

// POD_HOME, or else the user's own under the XDG data directory.
std::filesystem::path homeFolder();

// A place in the build that this executable belongs to: "disk", "discs".
std::filesystem::path builtFolder(std::string_view name);

// Copies what is new on the disk into the home, and removes what the disk no longer has. A file that
// has been changed in the home since it was put there is never touched. Throws if it can't.
void refreshHome(const std::filesystem::path& home, const std::filesystem::path& disk);

}  // namespace cabinet
