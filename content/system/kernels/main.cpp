// Writes what the graphics cards are loaded with into c:\system: the two kernel files, and the bit
// list for the FPGA of a multi-video card.
#include <string_view>

#include "content/kit/output/output.h"
#include "pix_kernels.h"

namespace {

kit::Bytes joined(const std::vector<PIXCOFFBLK>& pieces) {
    kit::Bytes image;
    for (const PIXCOFFBLK& piece : pieces) image.insert(image.end(), piece.data, piece.data + piece.blkSize);
    return image;
}

// The card takes any design, so this one only spells its own name: a line a character, a nibble a clock.
std::string bitList() {
    std::string list;
    for (const char c : std::string_view("Pod multi-video, four buses")) {
        list += std::to_string(c / 16) + "," + std::to_string(c % 16) + ",\n";
    }
    return list;
}

}  // namespace

int main(int argc, char** argv) {
    return kit::generate(argc, argv, {.directory = "system"}, [](kit::Output& out) {
        out.write("maina.out", joined(pixbinaTable()));
        out.write("mainb.out", joined(pixbinbTable()));
        out.writeText("multivid.bit", bitList());
    });
}
