// The DOS drives, each a folder of the host. No DOS path leads out of its drive's folder, nor grows
// longer than DOS allows.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pc/directory.h"
#include "pc/file.h"

namespace pc {

inline constexpr std::size_t kLongestPath = 80;  // characters from the root, C:\ included

// The devices that DOS finds by their names, in any directory and whatever the extension: "PRN" is the
// printer, "NUL" takes everything and gives nothing, "CON" is the console.
enum class Device { Printer, Null, Console };

std::optional<Device> deviceNamed(std::string_view path);

class Drives {
public:
    struct Location {
        char drive;
        std::vector<std::string> names;  // from the root, spelt as on the disk where they exist
        std::string hostPath;
        bool readOnly;
    };

    void mount(char letter, std::string hostFolder, bool readOnly = false);
    void mountEmpty(char letter);  // a drive without its medium
    void unmount(char letter);

    // The last name of the path need not exist. Nothing, and `error` says why, if the rest doesn't,
    // if the path is too long, or if it names a device, which has no place on the disk.
    std::optional<Location> locate(std::string_view path);

    char current() const { return current_; }
    void select(char letter);
    void setDirectory(const Location& directory);

    std::string printerFile;  // on the host; none takes what is printed and keeps nothing
    CriticalErrorHandler onCriticalError;
    DosError error = DosError::None;

private:
    struct Drive {
        std::optional<std::string> folder;
        bool readOnly = false;
        std::vector<std::string> directory;
    };

    Drive* readyDrive(char letter);

    std::map<char, Drive> drives_;
    char current_ = 'C';
};

std::vector<std::string> hostNamesIn(const std::string& hostFolder);  // in directory order, without the dots
DosError fromHostError(int number);

}  // namespace pc
