// Writes SNDSCAPE.COD, the file that the sound library downloads to wake a card.
#include <string_view>

#include "content/kit/output/output.h"
#include "registers/sound_kernel.h"

namespace {

constexpr std::uint8_t kMajorVersion = 1;
constexpr std::uint8_t kMinorVersion = 2;
constexpr std::string_view kTitle = "Sample synthesizer kernel for the pod's sound cards\r\n";
constexpr std::size_t kFileSize = 512;  // even, for the DMA channels that move words

kit::Bytes kernelImage() {
    using reg::sound_kernel::kSignature;
    kit::Bytes image(kSignature.begin(), kSignature.end());
    image.push_back(kMajorVersion);
    image.push_back(kMinorVersion);
    image.insert(image.end(), kTitle.begin(), kTitle.end());
    image.resize(kFileSize);
    image.back() = -reg::sound_kernel::checksum(image);
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    return kit::generate(argc, argv, {.directory = "system"},
                         [](kit::Output& out) { out.write("SNDSCAPE.COD", kernelImage()); });
}
