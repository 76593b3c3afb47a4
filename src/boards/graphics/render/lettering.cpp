#include "boards/graphics/render/lettering.h"

#include "registers/kernel.h"

namespace boards::graphics {

using namespace reg::kernel;

namespace {

std::uint32_t inked(std::uint32_t under, std::uint32_t glyph, const TextStyle& style) {
    const bool seeThrough = (style.mode & FontMasked) && !(style.mode & FontPaper);
    const std::uint32_t ground = seeThrough ? under : style.paper;
    if (glyph == style.maskColour) return ground;
    if (!(style.mode & FontPen)) return glyph;
    return blend(ground, style.pen, std::max({pc::redOf(glyph), pc::greenOf(glyph), pc::blueOf(glyph)}));
}

}  // namespace

void drawText(const Canvas& canvas, const pc::Image& sheet, const TextStyle& style, Point at, std::string_view text) {
    const int width = sheet.width / bitmap::kFontColumns, height = sheet.height / bitmap::kFontRows;
    for (const unsigned char character : text) {
        const int cellX = character % bitmap::kFontColumns * width;
        const int cellY = character / bitmap::kFontColumns % bitmap::kFontRows * height;
        const Rect area = canvas.clip & Rect{at.x, at.y, at.x + width, at.y + height};
        if (at.x >= canvas.clip.right) return;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) {
                std::uint32_t& pixel = canvas.row(y)[x];
                pixel = blend(pixel, inked(pixel, sheet.at(cellX + x - at.x, cellY + y - at.y), style), style.opacity);
            }
        at.x += width;
    }
}

}  // namespace boards::graphics
