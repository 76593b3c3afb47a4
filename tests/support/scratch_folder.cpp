#include "tests/support/scratch_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace test {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() : path_(fs::temp_directory_path() / "pod-test-XXXXXX") {
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

// POD_KEEP_SCRATCH leaves the folder behind, for a look at a test's screenshots and files.
ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    if (std::getenv("POD_KEEP_SCRATCH"))
        std::printf("kept %s\n", path_.c_str());
    else
        fs::remove_all(path_, ignored);
}

std::string ScratchFolder::path(std::string_view name) const {
    return name.empty() ? path_ : (fs::path(path_) / name).string();
}

void ScratchFolder::write(std::string_view name, std::string_view bytes) const {
    fs::create_directories(fs::path(path(name)).parent_path());
    std::ofstream(path(name), std::ios::binary) << bytes;
}

std::string ScratchFolder::read(std::string_view name) const {
    std::ostringstream bytes;
    bytes << std::ifstream(path(name), std::ios::binary).rdbuf();
    return bytes.str();
}

bool ScratchFolder::exists(std::string_view name) const { return fs::exists(path(name)); }

std::string builtPath(std::string_view name) {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / name;
}

}  // namespace test
