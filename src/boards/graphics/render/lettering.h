// Text from a font sheet.
#pragma once

#include <string_view>

#include "boards/graphics/render/figures.h"

namespace boards::graphics {

struct TextStyle {
    std::uint16_t mode = 0;  // reg::kernel::FontMode bits
    std::uint32_t maskColour = kBlack;
    unsigned opacity = kOpaque;
    std::uint32_t pen = kWhite;
    std::uint32_t paper = kBlack;
};

void drawText(const Canvas& canvas, const pc::Image& sheet, const TextStyle& style, Point at, std::string_view text);

}  // namespace boards::graphics
