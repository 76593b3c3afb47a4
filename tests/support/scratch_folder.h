// A temporary folder of the host that goes away with its test.
#pragma once

#include <string>
#include <string_view>

namespace test {

class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    std::string path(std::string_view name = "") const;

    // `write` makes the folders on the way; a missing file reads as "".
    void write(std::string_view name, std::string_view bytes) const;
    std::string read(std::string_view name) const;
    bool exists(std::string_view name) const;

private:
    std::string path_;
};

// A place in the build folder: builtPath("disk/c/system"), builtPath("discs/vk7"), builtPath("bin/run").
std::string builtPath(std::string_view name);

}  // namespace test
