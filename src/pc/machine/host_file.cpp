#include "pc/machine/host_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace pc {
namespace {

namespace fs = std::filesystem;

bool synced(const fs::path& path, int flags) {
    const int descriptor = open(path.c_str(), flags);
    if (descriptor < 0) return false;
    const bool done = fsync(descriptor) == 0;
    const int error = errno;
    close(descriptor);
    errno = error;
    return done;
}

// A rename is on the disk only once the directory that holds the name is.
bool directorySynced(const fs::path& path) {
    const fs::path directory = path.parent_path();
    return synced(directory.empty() ? "." : directory, O_RDONLY | O_DIRECTORY);
}

bool renamed(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) errno = error.value();
    return !error;
}

void removeKeepingErrno(const fs::path& path) {
    const int error = errno;
    std::error_code ignored;
    fs::remove(path, ignored);
    errno = error;
}

}  // namespace

bool replaceWhole(const fs::path& path, std::string_view unfinishedSuffix, Sync sync,
                  const std::function<bool(const fs::path& beside)>& fill) {
    const fs::path beside = path.string() + std::string(unfinishedSuffix);
    bool ready = false;
    try {
        ready = fill(beside) && (sync == Sync::None || synced(beside, O_RDONLY)) && renamed(beside, path);
    } catch (...) {
        removeKeepingErrno(beside);
        throw;
    }
    if (!ready) {
        removeKeepingErrno(beside);
        return false;
    }
    return sync == Sync::None || directorySynced(path);
}

bool fillAfresh(const fs::path& path, const std::function<bool(int descriptor)>& write) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT) return false;
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
    if (descriptor < 0) return false;
    const bool written = write(descriptor);
    const int error = errno;
    const bool closed = close(descriptor) == 0;
    if (!written) errno = error;
    return written && closed;
}

bool writeWhole(int descriptor, ByteSpan bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        bytes = bytes.subspan(count);
    }
    return true;
}

bool saveHostFile(const fs::path& path, ByteSpan bytes, Sync sync) {
    return replaceWhole(path, kUnfinishedHostFile, sync, [&](const fs::path& beside) {
        return fillAfresh(beside, [&](int descriptor) { return writeWhole(descriptor, bytes); });
    });
}

}  // namespace pc
