#include "boards/graphics/render/blitter.h"

#include "boards/graphics/render/coverage.h"
#include "pc/maths.h"

namespace boards::graphics {

using namespace reg::kernel;

namespace {

constexpr std::uint32_t kNoColour = 0xFFFFFFFF;

// One direction of a blit: which of the bitmap's pixels each of the screen's shows.
struct Stretch {
    double start;
    double size;
    int sourceStart;
    int sourceSize;

    double along(int pixel) const { return (pixel + 0.5 - start) / size; }
    int source(int pixel) const {
        return sourceStart + std::clamp(pc::truncate(along(pixel) * sourceSize), 0, sourceSize - 1);
    }
};

// The colours of an indexed bitmap, `down` of the way from the blit's top to its bottom.
Palette inksFor(const Blit& blit, const Bitmap& bitmap, const Scene& scene, double down) {
    constexpr Palette kGreys = {kBlack, 0x555555, 0xAAAAAA, kWhite};
    if (blit.mode & BlitPalette) return scene.palettes[blit.palette % kPalettes];

    const unsigned endShare = blit.mode & BlitRamp ? std::clamp<int>(pc::truncate(down * 256), 0, kOpaque) : 0;
    const std::uint32_t ink = blend(blit.startColour, blit.endColour, endShare);
    if (bitmap.type == bitmap::OneBit) return {kBlack, ink};

    Palette inks;
    for (std::size_t i = 0; i < inks.size(); ++i) inks[i] = blend(kBlack, ink, pc::blueOf(kGreys[i]));
    return inks;
}

}  // namespace

int drawBlit(const Canvas& canvas, const Blit& blit, const Scene& scene, Objects& objects, BlitDepth placed) {
    const Rect& clip = canvas.clip;
    if (clip.empty() || blit.source.empty() || blit.opacity == 0) return 0;

    const Stretch across{blit.x, blit.width, blit.source.left, blit.source.width()};
    const Stretch down{blit.y, blit.height, blit.source.top, blit.source.height()};
    const Rect area{firstPixel(across.start, clip.left, clip.right), firstPixel(down.start, clip.top, clip.bottom),
                    firstPixel(across.start + across.size, clip.left, clip.right),
                    firstPixel(down.start + down.size, clip.top, clip.bottom)};
    const Bitmap* bitmap = area.empty() ? nullptr : objects.bitmaps.at(blit.bitmap);
    if (!bitmap) return 0;

    std::array<unsigned, reg::processor_card::kWideStride> columns;
    for (int x = area.left; x < area.right; ++x) columns[x] = across.source(x);

    const Texture* texture = blit.mode & BlitTextured ? objects.textures.at(blit.texture) : nullptr;
    const bool indexed = bitmap->indexed(), masked = blit.mode & (BlitMasked | BlitMaskedTransparent);
    const std::uint32_t clear = indexed ? 0 : masked ? blit.maskColour : kNoColour;
    const unsigned width = bitmap->image.width, opacity = blit.opacity;

    for (int y = area.top; y < area.bottom; ++y) {
        const int sourceY = down.source(y);
        if (sourceY < 0 || sourceY >= bitmap->image.height) continue;
        const std::uint32_t* const source = &bitmap->image.pixels[sourceY * width];
        const DepthBuffer::Depth* const depths = placed.buffer ? placed.buffer->depths(y) : nullptr;
        const Palette inks = indexed ? inksFor(blit, *bitmap, scene, down.along(y)) : Palette{};
        std::uint32_t* const pixels = canvas.row(y);

        for (int x = area.left; x < area.right; ++x) {
            if (columns[x] >= width || (depths && placed.depth + DepthBuffer::kTie < depths[x])) continue;
            const std::uint32_t value = source[columns[x]];
            if (value == clear) continue;
            const std::uint32_t colour = texture ? texture->at(columns[x], sourceY) : indexed ? inks[value] : value;
            pixels[x] = opacity == kOpaque ? colour : blend(pixels[x], colour, opacity);
        }
    }
    return area.width() * area.height();
}

}  // namespace boards::graphics
