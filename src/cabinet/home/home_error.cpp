#include "cabinet/home/home_error.h"

#include <sys/statvfs.h>

#include <cerrno>
#include <string>

namespace cabinet {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kMegabyte = 1 << 20;

std::uintmax_t bytesIn(const fs::path& folder) {
    std::uintmax_t total = 0;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        if (entry->is_regular_file(error)) total += entry->file_size(error);
    return total;
}

// The deepest folder on the way that is already there, since the home itself may not be.
fs::path existingPart(fs::path path) {
    std::error_code error;
    while (!fs::exists(path, error) && path.has_relative_path()) path = path.parent_path();
    return path;
}

std::string megabytes(std::uintmax_t bytes) { return std::to_string((bytes + kMegabyte - 1) / kMegabyte) + " MB"; }

std::string reason(const fs::path& home, const fs::path& disk, const fs::filesystem_error& failure) {
    const std::string where = "the home " + home.string();
    const int error = failure.code().value();
    struct statvfs volume {};
    const bool known = statvfs(existingPart(home).c_str(), &volume) == 0;
    if (error == EROFS || (known && (volume.f_flag & ST_RDONLY)))
        return where + " is on a read-only disk; --home DIR puts the pod's drives elsewhere";

    const std::uintmax_t needed = bytesIn(disk), free = known ? std::uintmax_t(volume.f_bavail) * volume.f_frsize : 0;
    const std::string needs = where + " needs " + megabytes(needed) + " for the pod's drives, but its disk ";
    if (known && free < needed) return needs + "has " + megabytes(free) + " free; --home DIR puts them elsewhere";
    if (error == ENOSPC || error == EDQUOT || error == EFBIG) return needs + "is full; --home DIR puts them elsewhere";
    if (error == EACCES || error == EPERM)
        return where + " may not be written by you; --home DIR puts the pod's drives elsewhere";
    return where + " cannot be filled: " + failure.code().message() + " (" + failure.path1().string() + ")";
}

}  // namespace

HomeError::HomeError(const fs::path& home, const fs::path& disk, const fs::filesystem_error& failure)
    : std::runtime_error(reason(home, disk, failure)) {}

}  // namespace cabinet
