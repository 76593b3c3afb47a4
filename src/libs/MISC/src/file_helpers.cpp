#include "misc_file.h"
#include "pc/directory.h"
#include "pc/path.h"

std::string FILEI_errorFile;
pc::DosError FILEI_errno = pc::DosError::None;

namespace {

// Whether the path's first `length` characters end in a directory's name: not a drive, the root or dots.
bool endsLevel(std::string_view path, std::size_t length) {
    const char last = path[length - 1];
    if (pc::isSeparator(last) || last == ':' || last == '.') return false;
    return length == path.size() || pc::isSeparator(path[length]);
}

}  // namespace

INT32 FILE_Exists(const CHAR* path) {
    const auto matches = pc::findFiles(path, pc::ReadOnlyFile | pc::Subdirectory);
    if (matches.empty()) return FILE_ABSENT;
    return matches.front().isDirectory() ? FILE_IS_DIRECTORY : FILE_IS_FILE;
}

INT32 FILE_MakeDir(const CHAR* path) {
    const std::string whole = path;
    for (std::size_t length = 1; length <= whole.size(); ++length) {
        if (!endsLevel(whole, length)) continue;
        const std::string level = whole.substr(0, length);
        if (FILE_Exists(level.c_str()) == FILE_IS_DIRECTORY || pc::makeDirectory(level)) continue;
        FILEI_errorFile = level;
        FILEI_errno = pc::lastError();
        return FILE_ERR_CREATE;
    }
    return 0;
}

INT32 FILE_Copy(const CHAR* source, const CHAR* destination, VBOOL makeDirectories) {
    const auto bytes = pc::readFile(source);
    if (!bytes) return FILE_ERR_SOURCE;
    if (pc::isSameFile(source, destination)) return FILE_ERR_DESTINATION;

    if (makeDirectories) {
        const pc::PathParts parts = pc::splitPath(destination);
        FILE_MakeDir((parts.drive + parts.directory).c_str());
    }
    if (pc::saveFile(destination, *bytes)) return 0;
    return pc::lastError() == pc::DosError::DiskFull ? FILE_ERR_DISK_FULL : FILE_ERR_DESTINATION;
}
