// Taking DOS paths apart and putting them together. No disk is touched.
#pragma once

#include <string>
#include <string_view>

namespace pc {

struct PathParts {
    std::string drive;      // "c:"
    std::string directory;  // "\vk7\models\"
    std::string name;       // "egg"
    std::string extension;  // ".bin"
};

constexpr bool isSeparator(char c) { return c == '\\' || c == '/'; }

PathParts splitPath(std::string_view path);

// Adds the colon, the directory's last backslash and the dot where they are missing.
std::string makePath(const PathParts& parts);

// One backslash between the two; none after an empty directory or a bare drive.
std::string joinPath(std::string_view directory, std::string_view name);

}  // namespace pc
