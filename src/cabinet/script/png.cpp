#include "cabinet/script/png.h"

#include <png.h>

namespace cabinet {

bool writePng(const std::string& hostPath, const pc::Image& image) {
    std::vector<std::uint8_t> bytes;
    for (const std::uint32_t pixel : image.pixels)
        bytes.insert(bytes.end(), {pc::redOf(pixel), pc::greenOf(pixel), pc::blueOf(pixel)});
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = image.width;
    png.height = image.height;
    png.format = PNG_FORMAT_RGB;
    return png_image_write_to_file(&png, hostPath.c_str(), 0, bytes.data(), 0, nullptr) != 0;
}

}  // namespace cabinet
