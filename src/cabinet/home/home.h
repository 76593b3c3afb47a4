// A pod's home is the host folder that holds its drives. It is filled from the disk that the build
// makes, and kept up to date with it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace cabinet {

// POD_HOME, or else the user's own under the XDG data directory.
std::filesystem::path homeFolder();

// A place in the build that this executable belongs to: "disk", "discs".
std::filesystem::path builtFolder(std::string_view name);

// Copies what is new on the disk into the home, and removes what the disk no longer has. A file that
// has been changed in the home since it was put there is never touched, and nothing outside the home
// ever is. Gives what it had to leave alone, such as lines of the ledger that it can't use; throws a
// HomeError if the home can't be filled.
std::vector<std::string> refreshHome(const std::filesystem::path& home, const std::filesystem::path& disk);

}  // namespace cabinet
