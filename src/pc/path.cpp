#include "pc/path.h"

namespace pc {

PathParts splitPath(std::string_view path) {
    const auto take = [&path](std::size_t count) {
        const std::string part(path.substr(0, count));
        path.remove_prefix(part.size());
        return part;
    };
    PathParts parts;
    if (path.size() >= 2 && path[1] == ':') parts.drive = take(2);
    if (const auto last = path.find_last_of("\\/"); last != path.npos) parts.directory = take(last + 1);
    parts.name = take(path == "." || path == ".." ? path.npos : path.rfind('.'));
    parts.extension = path;
    return parts;
}

std::string makePath(const PathParts& parts) {
    std::string path;
    if (!parts.drive.empty()) path = {parts.drive.front(), ':'};
    path += parts.directory;
    if (!parts.directory.empty() && !isSeparator(parts.directory.back())) path += '\\';
    path += parts.name;
    if (!parts.extension.empty() && !parts.extension.starts_with('.')) path += '.';
    return path + parts.extension;
}

std::string joinPath(std::string_view directory, std::string_view name) {
    std::string path(directory);
    if (path.empty() || path.ends_with(':')) return path += name;
    if (!isSeparator(path.back())) path += '\\';
    if (!name.empty() && isSeparator(name.front())) name.remove_prefix(1);
    return path += name;
}

}  // namespace pc
