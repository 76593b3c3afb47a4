// Reads Targa bitmaps of 16, 24 or 32 bits a pixel, plain or run-length encoded. Rows keep the
// order that they have in the file. An error is the message for the user.
#pragma once

#include <string_view>

#include "pc/result.h"
#include "tools/gratten/texture/texture_file.h"

namespace gratten {

struct TargaFile {
    std::uint32_t width = 0, height = 0;
    int bitsPerPixel = 0;
    bool compressed = false;
    pc::ByteSpan pixelData;
};

pc::Result<TargaFile, std::string_view> TGA_read_header(pc::ByteSpan file);
pc::Result<TexMap, std::string_view> TGA_read(const TargaFile& targa);

}  // namespace gratten
