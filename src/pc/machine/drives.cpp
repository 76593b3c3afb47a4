#include "pc/machine/drives.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "pc/path.h"
#include "pc/text.h"

namespace pc {
namespace {

namespace fs = std::filesystem;

constexpr std::uint16_t kDiskErrorAllowsAnyAnswer = 0x3800;  // beside the drive's number, from 0

bool isLegal(std::string_view name) {
    return std::ranges::none_of(name, [](unsigned char c) {
        return c < ' ' || std::string_view("*?:<>|\"").find(c) != std::string_view::npos;
    });
}

// Applies the path to the names of a directory. False if it is illegal, or climbs above the root.
bool follow(std::string_view path, std::vector<std::string>& names) {
    if (!path.empty() && isSeparator(path.front())) names.clear();
    while (!path.empty()) {
        const auto name = path.substr(0, path.find_first_of("\\/"));
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        if (name.empty() || name == ".") continue;
        if (name != "..")
            names.emplace_back(name);
        else if (names.empty())
            return false;
        else
            names.pop_back();
    }
    return std::ranges::all_of(names, isLegal);
}

// C:\ and the names with a backslash between each two.
std::size_t lengthFromRoot(const std::vector<std::string>& names) {
    std::size_t length = std::string_view("C:\\").size() + (names.empty() ? 0 : names.size() - 1);
    for (const std::string& name : names) length += name.size();
    return length;
}

// Each directory is opened from the one before, so that a step costs the same however deep it lies, and a
// whole path costs as much as it is long.
class DirectoryWalk {
public:
    explicit DirectoryWalk(const std::string& root) : handle_(open(root.c_str(), kDirectory)) {}
    DirectoryWalk(const DirectoryWalk&) = delete;
    ~DirectoryWalk() { closeHandle(); }

    bool atDirectory() const { return handle_ >= 0; }

    // Spelt as on the disk: as it stands if so, or else its first spelling in directory order.
    std::string spelling(const std::string& name) const {
        struct stat status {};
        if (fstatat(handle_, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) return name;
        std::optional<std::string> found;
        const auto order = [](const std::string& text) { return std::pair(toUpper(text), text); };
        DIR* listing = fdopendir(openat(handle_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        for (const dirent* entry; listing && (entry = readdir(listing));)
            if (equalsIgnoringCase(entry->d_name, name) && (!found || order(entry->d_name) < order(*found)))
                found = entry->d_name;
        if (listing) closedir(listing);
        return found.value_or(name);
    }

    bool isLink(const std::string& name) const {
        struct stat status {};
        return fstatat(handle_, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode);
    }

    void enter(const std::string& name) {
        const int next = openat(handle_, name.c_str(), kDirectory);
        closeHandle();
        handle_ = next;
    }

private:
    static constexpr int kDirectory = O_PATH | O_DIRECTORY | O_CLOEXEC;

    void closeHandle() const {
        if (handle_ >= 0) close(handle_);
    }

    int handle_;
};

bool leadsOutside(const fs::path& path, const fs::path& root) {
    std::error_code error;
    const fs::path target = fs::canonical(path, error);
    if (error) return true;
    const fs::path realRoot = fs::canonical(root, error);
    return std::ranges::mismatch(realRoot, target).in1 != realRoot.end();
}

}  // namespace

std::optional<Device> deviceNamed(std::string_view path) {
    constexpr std::pair<std::string_view, Device> kDevices[] = {
        {"PRN", Device::Printer}, {"NUL", Device::Null}, {"CON", Device::Console}};
    const auto name = path.substr(path.find_last_of("\\/:") + 1);
    const auto stem = name.substr(0, name.find('.'));
    for (const auto& [device, which] : kDevices)
        if (equalsIgnoringCase(stem, device)) return which;
    return std::nullopt;
}

void Drives::mount(char letter, std::string hostFolder, bool readOnly) {
    drives_[toUpper(letter)] = {std::move(hostFolder), readOnly, {}};
}

void Drives::mountEmpty(char letter) { drives_[toUpper(letter)] = {}; }
void Drives::unmount(char letter) { drives_.erase(toUpper(letter)); }

void Drives::select(char letter) {
    if (drives_.contains(toUpper(letter))) current_ = toUpper(letter);
}

void Drives::setDirectory(const Location& directory) { drives_[directory.drive].directory = directory.names; }

Drives::Drive* Drives::readyDrive(char letter) {
    const auto found = drives_.find(letter);
    if (found != drives_.end() && found->second.folder) return &found->second;
    if (found != drives_.end() && onCriticalError)
        onCriticalError(kDiskErrorAllowsAnyAnswer | (letter - 'A'), kDriveNotReady);
    error = found == drives_.end() ? DosError::PathNotFound : DosError::NotReady;
    return nullptr;
}

std::optional<Drives::Location> Drives::locate(std::string_view path) {
    const auto notFound = [this] {
        error = DosError::PathNotFound;
        return std::nullopt;
    };
    if (path.empty()) return notFound();
    const bool hasDrive = path.size() >= 2 && path[1] == ':';
    const char letter = hasDrive ? toUpper(path[0]) : current_;
    const Drive* drive = readyDrive(letter);
    if (!drive) return std::nullopt;

    std::vector<std::string> names = drive->directory;
    if (!follow(path.substr(hasDrive ? 2 : 0), names) || lengthFromRoot(names) > kLongestPath) return notFound();
    if (std::ranges::any_of(names, [](const std::string& name) { return deviceNamed(name).has_value(); })) {
        error = deviceNamed(names.back()) ? DosError::AccessDenied : DosError::PathNotFound;
        return std::nullopt;
    }

    DirectoryWalk walk(*drive->folder);
    fs::path host = *drive->folder;
    for (std::string& name : names) {
        if (!walk.atDirectory()) return notFound();
        name = walk.spelling(name);
        host /= name;
        if (walk.isLink(name) && leadsOutside(host, *drive->folder)) return notFound();
        walk.enter(name);
    }
    const bool mustBeDirectory = splitPath(path).name == ".";
    if (mustBeDirectory && !walk.atDirectory()) return notFound();
    return Location{letter, std::move(names), host, drive->readOnly};
}

std::vector<std::string> hostNamesIn(const std::string& hostFolder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(hostFolder, error), end; !error && entry != end; entry.increment(error))
        names.push_back(entry->path().filename());
    std::ranges::sort(names, {}, [](const std::string& name) { return std::pair(toUpper(name), name); });
    return names;
}

DosError fromHostError(int number) {
    switch (number) {
        case ENOENT: return DosError::FileNotFound;
        case ENOTDIR:
        case ENAMETOOLONG: return DosError::PathNotFound;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return DosError::DiskFull;
        default: return DosError::AccessDenied;
    }
}

}  // namespace pc
