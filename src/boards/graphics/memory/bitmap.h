// A bitmap or font block, unpacked.
#pragma once

#include <optional>

#include "boards/graphics/memory/dram.h"
#include "pc/image.h"
#include "registers/kernel.h"

namespace boards::graphics {

struct Bitmap {
    // Nothing if the block holds neither a bitmap nor a font.
    static std::optional<Bitmap> read(const Dram& dram, std::uint32_t address);

    // Draws a picture on the true-colour bitmap at `address`, if there is one.
    static void paste(Dram& dram, std::uint32_t address, const pc::Image& picture, int x, int y);

    bool indexed() const { return type == reg::kernel::bitmap::OneBit || type == reg::kernel::bitmap::TwoBit; }
    bool isFont() const { return type == reg::kernel::bitmap::Font32 || type == reg::kernel::bitmap::Font16; }

    std::uint16_t type = 0;
    std::uint32_t rowBytes = 0;
    pc::Image image;  // colours, or indices; the whole sheet of a font
    std::uint32_t blockSize = 0;
};

}  // namespace boards::graphics
