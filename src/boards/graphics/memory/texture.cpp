#include "boards/graphics/memory/texture.h"

#include <algorithm>

#include "boards/graphics/memory/pixel_format.h"
#include "boards/graphics/memory/processor_exception.h"
#include "boards/graphics/render/figures.h"
#include "boards/graphics/render/lanes.h"
#include "registers/kernel.h"

namespace boards::graphics {

using namespace reg::kernel::texture;

namespace {

struct Layout {
    PixelFormat format;
    std::uint32_t width;
    std::uint32_t height;
    std::vector<std::uint32_t> maps;  // the addresses of their texels, as far as both sides can be halved
    std::uint32_t end = 0;

    std::uint32_t mapBytes(std::uint32_t level) const {
        return (width >> level) * (height >> level) * bytesPerPixel(format);
    }
};

std::optional<Layout> readLayout(const Dram& dram, std::uint32_t address) {
    const pc::ByteSpan block = dram.block(address);
    pc::ByteReader in(block, std::endian::big);
    const std::uint32_t format = in.u32();
    if (format != Texels32 && format != Texels16) return std::nullopt;

    // The block counts its maps less two; the highest counts wrap round.
    const std::uint32_t mapCount = in.u32() + 2, logWidth = in.u32(), logHeight = in.u32();
    requireIntact(mapCount > 0 && std::max(logWidth, logHeight) <= Texture::kMaxLogSide, address);

    Layout layout{format == Texels32 ? PixelFormat::Bits32 : PixelFormat::Bits16, 1u << logWidth, 1u << logHeight};
    for (std::uint32_t level = 0; level <= std::min({mapCount - 1, logWidth, logHeight}); ++level) {
        const std::uint64_t offset = std::uint64_t{in.u32()} + kMapHeaderSize;
        requireIntact(in.ok() && offset + layout.mapBytes(level) <= block.size(), address);
        layout.maps.push_back(address + offset);
        layout.end = std::max(layout.end, layout.maps.back() + layout.mapBytes(level));
    }
    return layout;
}

LANES_FUNCTION pc::Image halved(const pc::Image& image) {
    pc::Image half(image.width / 2, image.height / 2);
    const auto mean = [](std::uint32_t a, std::uint32_t b) { return blend(a, b, kHalfOpaque); };
    for (int y = 0; y < half.height; ++y) {
        const std::uint32_t *const upper = &image.pixels[2 * y * image.width], *const lower = upper + image.width;
        std::uint32_t* const row = &half.at(0, y);
        for (int x = 0, width = half.width; x < width; ++x)
            row[x] = mean(mean(upper[2 * x], upper[2 * x + 1]), mean(lower[2 * x], lower[2 * x + 1]));
    }
    return half;
}

// The largest map with the picture drawn on it.
pc::Image drawnOver(const Dram& dram, const Layout& layout, const pc::Image& picture, Point at) {
    pc::Image map(layout.width, layout.height);
    unpackPixels(layout.format, dram.from(layout.maps[0]).data(), map.pixels);
    drawImage(canvasOf(map), picture, at);
    return map;
}

}  // namespace

std::optional<Texture> Texture::read(const Dram& dram, std::uint32_t address) {
    const auto layout = readLayout(dram, address);
    if (!layout) return std::nullopt;

    Texture texture{{layout->width, layout->height, static_cast<std::uint32_t>(layout->maps.size() - 1)}};
    texture.blockSize = layout->end - address;
    texture.texels.resize((texture.firstRow(texture.lastLevel + 1) + 1) * texture.stride());
    for (std::uint32_t level = 0; level <= texture.lastLevel; ++level) {
        const std::uint32_t width = texture.width >> level, height = texture.height >> level;
        const std::uint8_t* bytes = dram.from(layout->maps[level]).data();
        for (std::uint32_t y = 0; y <= height; ++y) {
            std::uint32_t* row = &texture.texels[(texture.firstRow(level) + y) * texture.stride()];
            unpackPixels(layout->format, bytes + y % height * width * bytesPerPixel(layout->format), {row, width});
            row[width] = row[0];
            std::fill(row + width + 1, row + texture.stride(), 0);
        }
    }
    std::fill(texture.texels.end() - texture.stride(), texture.texels.end(), 0);
    return texture;
}

void Texture::paste(Dram& dram, std::uint32_t address, const pc::Image& picture, int x, int y) {
    const auto layout = readLayout(dram, address);
    if (!layout) return;

    // A picture that is the whole map, as noise is, leaves nothing of the old one to read.
    const bool whole = x == 0 && y == 0 && std::uint32_t(picture.width) == layout->width &&
                       std::uint32_t(picture.height) == layout->height;
    pc::Image drawn, smaller;
    if (!whole) drawn = drawnOver(dram, *layout, picture, {x, y});
    const pc::Image* map = whole ? &picture : &drawn;
    for (std::uint32_t level = 0; level < layout->maps.size(); ++level) {
        if (level > 0) map = &(smaller = halved(*map));
        packPixels(layout->format, map->pixels, dram.modify(layout->maps[level], layout->mapBytes(level)).data());
    }
}

}  // namespace boards::graphics
