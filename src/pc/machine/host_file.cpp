#include "pc/machine/host_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>

namespace pc {
namespace {

namespace fs = std::filesystem;

bool sync(const fs::path& path, int flags) {
    const int descriptor = open(path.c_str(), flags);
    if (descriptor < 0) return false;
    const bool synced = fsync(descriptor) == 0;
    close(descriptor);
    return synced;
}

// A rename is on the disk only once the directory that holds the name is.
bool syncDirectoryOf(const fs::path& path) {
    const fs::path directory = path.parent_path();
    return sync(directory.empty() ? "." : directory, O_RDONLY | O_DIRECTORY);
}

bool renamed(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    return !error;
}

}  // namespace

bool saveHostFile(const fs::path& path, ByteSpan bytes) {
    const fs::path beside = path.string() + ".new";
    std::ofstream file(beside, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    file.close();
    if (!file.good() || !sync(beside, O_RDONLY) || !renamed(beside, path)) {
        std::error_code ignored;
        fs::remove(beside, ignored);
        return false;
    }
    return syncDirectoryOf(path);
}

}  // namespace pc
