// Targa files as the library takes them: uncompressed, without a colour map, origin bottom left.
#pragma once

#include <optional>

#include "pc/bytes.h"
#include "pc/result.h"
#include "qrctypes.h"

namespace pix {

struct Targa {
    static constexpr std::size_t kSizeOffset = 12;
    static constexpr std::size_t kHeaderSize = 18;
    static constexpr UINT8 kTrueColour = 2;     // the image type
    static constexpr UINT8 kOriginBits = 0x30;  // in the descriptor
    static constexpr UINT8 kOriginAtTop = 0x20;

    UINT32 width;
    UINT32 height;
    UINT32 depth;    // bits a pixel
    pc::Bytes data;  // all that follows the header and the ID field

    // Depths below 8 take a byte a pixel too, unless the caller knows that the file is packed.
    UINT32 rowBytes() const { return width * ((depth + 7) / 8); }

    // The pixels in the boards' byte order, top row first. Nothing if the file ends too soon.
    std::optional<pc::Bytes> boardPixels() const;
};

pc::Result<Targa> readTarga(const CHAR* name);

}  // namespace pix
