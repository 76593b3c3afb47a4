// Everything that an experience needs from its directory.
#pragma once

#include <string>
#include <vector>

#include "tools/catalogue/catalogue.h"

namespace packwell {

enum class DataFiles {
    OneByOne,
    AsWildcards,  // one pattern for each data directory, for an archiver to expand
};

// The paths that exist, in the order in which they are copied.
std::vector<std::string> experienceFiles(const tools::Catalogue& catalogue, const std::string& directory,
                                         DataFiles dataFiles);

}  // namespace packwell
