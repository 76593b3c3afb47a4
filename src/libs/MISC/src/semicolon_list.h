// The lists that environment variables hold.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// Empty entries count, except one after the last ";".
inline std::vector<std::string> splitAtSemicolons(std::string_view list) {
    std::vector<std::string> entries;
    while (!list.empty()) {
        const std::string_view entry = list.substr(0, list.find(';'));
        entries.emplace_back(entry);
        list.remove_prefix(std::min(entry.size() + 1, list.size()));
    }
    return entries;
}
