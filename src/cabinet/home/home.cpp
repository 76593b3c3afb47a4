#include "cabinet/home/home.h"

#include <cstdlib>
#include <optional>

namespace cabinet {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path> folderNamedBy(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value ? std::optional<fs::path>(value) : std::nullopt;
}

}  // namespace

fs::path homeFolder() {
    if (const auto home = folderNamedBy("POD_HOME")) return fs::absolute(*home);
    const fs::path usualData = folderNamedBy("HOME").value_or(".") / ".local" / "share";
    return fs::absolute(folderNamedBy("XDG_DATA_HOME").value_or(usualData) / "pod");
}

fs::path builtFolder(std::string_view name) {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / name;
}

}  // namespace cabinet
