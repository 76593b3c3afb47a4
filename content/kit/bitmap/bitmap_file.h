// Pictures as the Targa files (.vst) and textures (.tex) that the graphics library loads. Each is
// also put on the contact sheet "bitmaps" or "textures", as the boards will show it.
#pragma once

#include <array>
#include <optional>

#include "content/kit/output/output.h"

namespace kit {

struct PixelOptions {
    // The stored colour by which the program keys. Pixels less than half opaque get exactly this
    // colour, and no other pixel does. Without one, the picture is laid over black.
    std::optional<StoredColor> mask;
    bool sixteenBit = false;  // half the memory, but linear 4:4:4 bands badly in the dark
};

constexpr StoredColor kBlackMask{0, 0, 0};

// Full colour: bitmap formats 0 and 1, and font sheets.
void saveBitmap(Output& out, const std::string& name, const Picture& picture, const PixelOptions& options = {});

// One bit a pixel (format 2), set where the picture is bright and opaque: draw in white on clear or
// black. The width is padded to a multiple of 8.
void saveStencil(Output& out, const std::string& name, const Picture& picture);

// Two bits a pixel (format 3): 0 where the picture is clear, else the nearest of colours 1 to 3.
// The width is padded to a multiple of 4.
void savePaletted(Output& out, const std::string& name, const Picture& picture, const std::array<Color, 3>& colors);

// Both sides must be powers of two. Mipmaps blend a mask colour into its neighbours, so a masked
// texture is better without.
enum class Mipmaps { With, Without };
void saveTexture(Output& out, const std::string& name, const Picture& picture, const PixelOptions& options = {},
                 Mipmaps mipmaps = Mipmaps::With);

}  // namespace kit
