#include "tests/support/test_pc.h"

#include <filesystem>

#include "pc/path.h"

namespace test {

namespace fs = std::filesystem;

Pc::Pc() {
    for (const char* letter : {"c", "d"}) {
        fs::create_directory(folder.path(letter));
        drives.mount(*letter, folder.path(letter));
    }
    drives.printerFile = folder.path("printer.txt");
    onConsoleOutput = [this](std::string_view text) { output_ += text; };
}

void Pc::write(std::string_view path, std::string_view bytes) {
    for (std::size_t i = 1; i < path.size(); ++i)
        if (pc::isSeparator(path[i]) && path[i - 1] != ':')
            fs::create_directory(drives.locate(path.substr(0, i)).value().hostPath);
    folder.write(drives.locate(path).value().hostPath, bytes);
}

std::string Pc::read(std::string_view path) { return exists(path) ? folder.read(drives.locate(path)->hostPath) : ""; }

bool Pc::exists(std::string_view path) {
    const auto location = drives.locate(path);
    return location && fs::exists(location->hostPath);
}

void Pc::install(std::string_view path) {
    pc::Drives newDisk;
    newDisk.mount('c', builtPath("disk/c"));
    const auto source = newDisk.locate(path).value();
    fs::path target = folder.path("c");
    for (const auto& name : source.names) target /= name;
    fs::create_directories(target.parent_path());
    fs::copy(source.hostPath, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void Pc::press(std::string_view keyName) { keyboard.press(pc::keyNamed(keyName).value()); }

void Pc::type(std::string_view text) {
    for (const char& c : text) press({&c, 1});
}

std::string Pc::takeOutput() { return std::exchange(output_, {}); }

}  // namespace test
