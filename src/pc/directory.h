// DOS drives and directories: searching, making, selecting, and the critical-error handler.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pc {

enum Attribute : std::uint8_t {
    OrdinaryFile = 0x00,
    ReadOnlyFile = 0x01,
    HiddenFile = 0x02,  // a name that begins with a dot
    SystemFile = 0x04,
    Subdirectory = 0x10,
    ArchiveFile = 0x20,
};

struct DirectoryEntry {
    std::string name;
    std::uint8_t attributes = 0;
    std::uint64_t size = 0;
    std::int64_t modified = 0;  // calendar time

    bool isDirectory() const { return attributes & Subdirectory; }
    bool isDots() const { return name == "." || name == ".."; }
};

// What find first and find next would give for a path whose last part may hold * and ?, in directory
// order, which is by name. Hidden files and directories are found only when `attributes` asks for
// them too; below the root the directories include "." and "..".
std::vector<DirectoryEntry> findFiles(std::string_view pattern, std::uint8_t attributes = OrdinaryFile);

bool matchesWildcards(std::string_view name, std::string_view pattern);

bool makeDirectory(std::string_view path);
bool changeDirectory(std::string_view path);  // that drive's current directory; selects no drive
std::string currentDirectory();               // "C:\VK7"

// From the root of its drive and spelt as on the disk. Nothing if its directory doesn't exist.
std::optional<std::string> fullPath(std::string_view path);

char currentDrive();            // 'A' to 'Z'
void selectDrive(char letter);  // does nothing if there is no such drive

struct DiskSpace {
    std::uint64_t totalClusters = 0;
    std::uint64_t freeClusters = 0;
    std::uint32_t sectorsPerCluster = 0;
    std::uint32_t bytesPerSector = 0;
};

std::optional<DiskSpace> diskSpace(char letter);

// Called when a drive without a medium is used. The call that used it then fails.
inline constexpr std::uint16_t kDriveNotReady = 2;
using CriticalErrorHandler = std::function<void(std::uint16_t deviceError, std::uint16_t errorCode)>;
void setCriticalErrorHandler(CriticalErrorHandler handler);

}  // namespace pc
