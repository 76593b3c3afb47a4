#include "content/kit/output/output.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "pc/machine/host_file.h"

namespace kit {

namespace fs = std::filesystem;

std::string Output::readSource(const std::string& name) const {
    std::ifstream file(folders_.source / name);
    require(file.is_open(), name, "no such source file");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void Output::write(const std::string& name, std::span<const std::uint8_t> bytes) {
    std::string path = name;  // which may be as a program spells it
    std::ranges::replace(path, '\\', '/');
    writeOnce(folders_.drive / product_.directory / path, bytes);
}

void Output::writeText(const std::string& name, std::string_view text) {
    Bytes bytes;
    for (const char character : text) {
        if (character == '\n') bytes.push_back('\r');
        bytes.push_back(character);
    }
    write(name, bytes);
}

void Output::writeForBoards(const std::string& name, std::span<const std::uint8_t> bytes) {
    write(name, bytes);
    const std::scoped_lock lock(mutex_);
    boardBytes_ += bytes.size();
    requireAtMost(boardBytes_, product_.boardBudget, name, "bytes of board memory used so far");
}

void Output::writeOnDisc(const std::string& disc, const std::string& name, std::span<const std::uint8_t> bytes) {
    writeOnce(folders_.discs / disc / name, bytes);
}

void Output::eraseDisc(const std::string& disc) {
    require(!disc.empty(), "disc", "it has no name");
    fs::remove_all(folders_.discs / disc);
}

void Output::writeOnce(const fs::path& path, std::span<const std::uint8_t> bytes) {
    {
        const std::scoped_lock lock(mutex_);
        require(std::ranges::find(written_, path) == written_.end(), path.string(), "made twice");
        written_.push_back(path);
        fs::create_directories(path.parent_path());
    }
    // Not synced: a build that is cut short is made again.
    require(pc::saveHostFile(path, bytes, pc::Sync::None), path.string(), "cannot write");
}

void Output::preview(const std::string& sheet, const std::string& label, const std::function<Picture()>& draw) {
    if (folders_.previews.empty()) return;
    Picture picture = draw();
    const std::scoped_lock lock(mutex_);
    sheets_[sheet].add(label, std::move(picture));
}

void Output::savePreviews() const {
    for (const auto& [name, sheet] : sheets_) {
        fs::create_directories(folders_.previews);
        int number = 0;
        for (const Picture& page : sheet.pages()) {
            page.savePng(folders_.previews / (name + "-" + std::to_string(++number) + ".png"));
        }
    }
}

int generate(int argc, char** argv, const Product& product, const std::function<void(Output&)>& make) {
    if (argc != 4) {
        std::cerr << "usage: " << argv[0] << " SOURCE_FOLDER DRIVE_C DISCS_FOLDER\n";
        return EXIT_FAILURE;
    }
    try {
        const char* previews = std::getenv("POD_PREVIEW");
        Output output(product, {argv[1], argv[2], argv[3], previews ? previews : ""});
        make(output);
        output.savePreviews();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

}  // namespace kit
