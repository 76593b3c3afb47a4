// The DOS drives, each a folder of the host. No DOS path leads out of its drive's folder.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pc/directory.h"
#include "pc/file.h"

namespace pc {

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

    // The last name of the path need not exist. Nothing, and `error` says why, if the rest doesn't.
    std::optional<Location> locate(std::string_view path);

    char current() const { return current_; }
    void select(char letter);
    void setDirectory(const Location& directory);

    std::string printerFile = "/dev/null";  // on the host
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
