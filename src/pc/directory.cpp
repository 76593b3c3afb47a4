#include "pc/directory.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "pc/machine/machine.h"
#include "pc/path.h"
#include "pc/text.h"

namespace pc {
namespace {

constexpr std::uint32_t kBytesPerSector = 512;
constexpr std::uint32_t kSectorsPerCluster = 64;
constexpr std::uint8_t kOnlyOnRequest = HiddenFile | SystemFile | Subdirectory;

Drives& drives() { return spend(cost::kDosCall).drives; }

// A question mark at the end also matches nothing, as it does in a blank-padded DOS name.
bool matchesPart(std::string_view name, std::string_view pattern) {
    std::size_t n = 0, p = 0, afterStar = pattern.npos, starredUpTo = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            afterStar = ++p;
            starredUpTo = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || toUpper(pattern[p]) == toUpper(name[n]))) {
            ++p;
            ++n;
        } else if (afterStar != pattern.npos) {
            p = afterStar;
            n = ++starredUpTo;
        } else {
            return false;
        }
    }
    return pattern.find_first_not_of("*?", p) == pattern.npos;
}

std::pair<std::string_view, std::string_view> splitAtDot(std::string_view name) {
    const auto dot = name.rfind('.');
    if (dot == name.npos) return {name, {}};
    return {name.substr(0, dot), name.substr(dot + 1)};
}

// A link to a directory is left out, since a walk of the tree could go round it for ever.
std::optional<DirectoryEntry> describe(const Drives::Location& location, const std::string& name) {
    struct stat own {};
    struct stat status {};
    const char* path = location.hostPath.c_str();
    if (lstat(path, &own) != 0 || stat(path, &status) != 0) return std::nullopt;
    const bool isDirectory = S_ISDIR(status.st_mode);
    if (isDirectory ? S_ISLNK(own.st_mode) && !location.names.empty() : !S_ISREG(status.st_mode)) return std::nullopt;

    DirectoryEntry entry{name, isDirectory ? Subdirectory : ArchiveFile, 0, status.st_mtime};
    if (!isDirectory) entry.size = status.st_size;
    if (location.readOnly || !(status.st_mode & S_IWUSR)) entry.attributes |= ReadOnlyFile;
    if (name.starts_with('.') && !entry.isDots()) entry.attributes |= HiddenFile;
    return entry;
}

bool change(std::string_view path, int (*hostCall)(const char*)) {
    const auto location = drives().locate(path);
    if (!location) return false;
    const bool allowed = !location->readOnly && !location->names.empty();
    if (allowed && hostCall(location->hostPath.c_str()) == 0) return true;
    drives().error = allowed ? fromHostError(errno) : DosError::AccessDenied;
    return false;
}

}  // namespace

bool matchesWildcards(std::string_view name, std::string_view pattern) {
    if (pattern.find_first_of("*?") == pattern.npos && equalsIgnoringCase(name, pattern)) return true;
    if (name == "." || name == "..") name = {};
    const auto [stem, extension] = splitAtDot(name);
    const auto [stemPattern, extensionPattern] = splitAtDot(pattern);
    return matchesPart(stem, stemPattern) && matchesPart(extension, extensionPattern);
}

std::vector<DirectoryEntry> findFiles(std::string_view pattern, std::uint8_t attributes) {
    const auto parts = splitPath(pattern);
    const std::string directory = parts.drive + parts.directory;
    const std::string wanted = parts.name + parts.extension;
    const auto location = drives().locate(directory + ".");
    if (!location || wanted.empty()) return {};

    auto names = hostNamesIn(location->hostPath);
    if (!location->names.empty()) names.insert(names.begin(), {".", ".."});
    std::vector<DirectoryEntry> found;
    for (const auto& name : names) {
        if (!matchesWildcards(name, wanted)) continue;
        const auto place = machine().drives.locate(directory + name);
        auto entry = place ? describe(*place, name) : std::nullopt;
        if (entry && !(entry->attributes & kOnlyOnRequest & ~attributes)) found.push_back(std::move(*entry));
    }
    if (found.empty()) drives().error = DosError::FileNotFound;
    return found;
}

bool makeDirectory(std::string_view path) {
    return change(path, [](const char* name) { return mkdir(name, ACCESSPERMS); });
}

bool changeDirectory(std::string_view path) {
    const auto location = drives().locate(std::string(path) + (path.ends_with(':') ? "." : "\\."));
    if (location) drives().setDirectory(*location);
    return location.has_value();
}

std::string currentDirectory() { return fullPath(".").value_or(std::string{currentDrive(), ':', '\\'}); }

std::optional<std::string> fullPath(std::string_view path) {
    const auto location = drives().locate(path);
    if (!location) return std::nullopt;
    std::string full{location->drive, ':', '\\'};
    for (const auto& name : location->names) full = joinPath(full, name);
    return full;
}

char currentDrive() { return drives().current(); }
void selectDrive(char letter) { drives().select(letter); }

std::optional<DiskSpace> diskSpace(char letter) {
    const auto root = drives().locate(std::string{letter, ':', '\\'});
    struct statvfs host {};
    if (!root || statvfs(root->hostPath.c_str(), &host) != 0) return std::nullopt;
    const auto clusters = [&](std::uint64_t blocks) {
        return blocks * host.f_frsize / (kBytesPerSector * kSectorsPerCluster);
    };
    return DiskSpace{clusters(host.f_blocks), root->readOnly ? 0 : clusters(host.f_bavail), kSectorsPerCluster,
                     kBytesPerSector};
}

void setCriticalErrorHandler(CriticalErrorHandler handler) { drives().onCriticalError = std::move(handler); }

}  // namespace pc
