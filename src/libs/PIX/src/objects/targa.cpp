#include "objects/targa.h"

#include "pc/file.h"
#include "pix_errors.h"

namespace pix {
namespace {

// Blue, green, red, alpha becomes 0, blue, green, red.
void reorderPixels(pc::Bytes& pixels) {
    for (auto pixel = pixels.begin(); pixel != pixels.end(); pixel += sizeof(UINT32)) {
        std::shift_right(pixel, pixel + sizeof(UINT32), 1);
        *pixel = 0;
    }
}

}  // namespace

std::optional<pc::Bytes> Targa::boardPixels() const {
    const std::size_t rowSize = rowBytes();
    if (data.size() < rowSize * height) return std::nullopt;
    pc::Bytes pixels(rowSize * height);
    for (std::size_t row = 0; row < height; ++row) {
        std::copy_n(data.begin() + row * rowSize, rowSize, pixels.end() - (row + 1) * rowSize);
    }
    if (depth == 32) reorderPixels(pixels);
    return pixels;
}

pc::Result<Targa> readTarga(const CHAR* name) {
    const auto file = pc::readFile(name);
    if (!file) return pc::Failure{PIX_ERR_FILE_OPEN};

    pc::ByteReader in(*file);
    const UINT8 idLength = in.u8(), colourMapType = in.u8(), imageType = in.u8();
    in.seek(Targa::kSizeOffset);
    Targa targa{in.u16(), in.u16(), in.u8()};
    const UINT8 descriptor = in.u8();
    in.skip(idLength);
    if (!in.ok() || colourMapType != 0 || imageType != Targa::kTrueColour || descriptor & Targa::kOriginBits) {
        return pc::Failure{PIX_ERR_FILE_FORMAT};
    }
    targa.data.assign(file->begin() + in.position(), file->end());
    return targa;
}

}  // namespace pix
