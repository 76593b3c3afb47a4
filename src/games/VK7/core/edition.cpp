#include "games/VK7/core/edition.h"

#include "misc_file.h"

namespace vk7 {

std::string dataPath(std::string_view name) {
    if (!edition.dataPrefix.empty()) return std::string(edition.dataPrefix).append(name);
    return FILE_ConstructName(std::string(name).c_str());
}

}  // namespace vk7
