// Writes SNDSCAPE.COD, the file that the sound library downloads to wake a card.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>
#include <vector>

#include "registers/sound_kernel.h"

namespace {

constexpr std::uint8_t kMajorVersion = 1;
constexpr std::uint8_t kMinorVersion = 2;
constexpr std::string_view kTitle = "Sample synthesizer kernel for the pod's sound cards\r\n";
constexpr std::size_t kFileSize = 512;  // even, for the DMA channels that move words

std::vector<std::uint8_t> kernelImage() {
    using reg::sound_kernel::kSignature;
    std::vector<std::uint8_t> image(kSignature.begin(), kSignature.end());
    image.push_back(kMajorVersion);
    image.push_back(kMinorVersion);
    image.insert(image.end(), kTitle.begin(), kTitle.end());
    image.resize(kFileSize);
    image.back() = -reg::sound_kernel::checksum(image);
    return image;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::cerr << "usage: " << argv[0] << " SOURCE_FOLDER DRIVE_C DISCS\n";
        return 2;
    }
    const auto folder = std::filesystem::path(argv[2]) / "system";
    std::filesystem::create_directories(folder);

    const auto image = kernelImage();
    std::ofstream file(folder / "SNDSCAPE.COD", std::ios::binary);
    file.write(reinterpret_cast<const char*>(image.data()), std::ssize(image));
    file.close();
    return file ? 0 : 1;
}
