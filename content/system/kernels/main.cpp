// Writes what the graphics cards are loaded with into c:\system: the two kernel files, and the bit
// list for the FPGA of a multi-video card.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "pix_kernels.h"

namespace {

std::string joined(const std::vector<PIXCOFFBLK>& pieces) {
    std::string image;
    for (const PIXCOFFBLK& piece : pieces) image.append(piece.data, piece.data + piece.blkSize);
    return image;
}

// The card takes any design, so this one only spells its own name: a line a character, a nibble a clock.
std::string bitList() {
    std::string list;
    for (const char c : std::string_view("Pod multi-video, four buses")) {
        list += std::to_string(c / 16) + "," + std::to_string(c % 16) + ",\r\n";
    }
    return list;
}

bool save(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary);
    if (file << bytes << std::flush) return true;
    std::cerr << "Cannot write " << path << '\n';
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::cerr << "Usage: " << argv[0] << " SOURCES DRIVE DISCS\n";
        return 1;
    }
    const auto system = std::filesystem::path(argv[2]) / "system";
    std::filesystem::create_directories(system);
    const bool saved = save(system / "maina.out", joined(pixbinaTable())) &&
                       save(system / "mainb.out", joined(pixbinbTable())) && save(system / "multivid.bit", bitList());
    return saved ? 0 : 1;
}
