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

using Row = std::array<std::uint32_t, reg::processor_card::kWideStride>;  // indexed by x

// Notes which of the bitmap's columns each of the area's shows, and returns the span of those that show one inside it.
Span mapColumns(const Stretch& across, const Rect& area, int bitmapWidth, Row& columns) {
    for (int x = area.left; x < area.right; ++x) columns[x] = across.source(x);
    Span span{area.left, area.right};
    while (span.left < span.right && columns[span.left] >= unsigned(bitmapWidth)) ++span.left;
    while (span.left < span.right && columns[span.right - 1] >= unsigned(bitmapWidth)) --span.right;
    return span;
}

LANES_FUNCTION void leaveOut(std::uint32_t maskColour, Span span, Row& colours) {
    for (int x = span.left; x < span.right; ++x) colours[x] = choose(colours[x] == maskColour, kNoColour, colours[x]);
}

LANES_FUNCTION void hideBehind(const DepthBuffer::Depth* depths, DepthBuffer::Depth depth, Span span, Row& colours) {
    for (int x = span.left; x < span.right; ++x)
        colours[x] = choose(depth + DepthBuffer::kTie < depths[x], kNoColour, colours[x]);
}

LANES_FUNCTION void layOver(std::uint32_t* pixels, Span span, const Row& colours, unsigned opacity) {
    for (int x = span.left; x < span.right; ++x)
        pixels[x] = choose(colours[x] == kNoColour, pixels[x], blend(pixels[x], colours[x], opacity));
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

    Row columns, colours;
    const Span span = mapColumns(across, area, bitmap->image.width, columns);

    const Texture* texture = blit.mode & BlitTextured ? objects.textures.at(blit.texture) : nullptr;
    const bool indexed = bitmap->indexed(), masked = blit.mode & (BlitMasked | BlitMaskedTransparent);

    for (int y = area.top; y < area.bottom; ++y) {
        const int sourceY = down.source(y);
        if (sourceY < 0 || sourceY >= bitmap->image.height) continue;
        const std::uint32_t* const source = &bitmap->image.pixels[sourceY * bitmap->image.width];
        if (indexed) {
            Palette inks = inksFor(blit, *bitmap, scene, down.along(y));
            inks[0] = kNoColour;
            for (int x = span.left; x < span.right; ++x) colours[x] = inks[source[columns[x]]];
        } else {
            for (int x = span.left; x < span.right; ++x) colours[x] = source[columns[x]];
            if (masked) leaveOut(blit.maskColour, span, colours);
        }
        for (int x = span.left; texture && x < span.right; ++x)
            if (colours[x] != kNoColour) colours[x] = texture->at(columns[x], sourceY);
        if (placed.buffer) hideBehind(placed.buffer->depths(y), placed.depth, span, colours);
        layOver(canvas.row(y), span, colours, blit.opacity);
    }
    return area.width() * area.height();
}

}  // namespace boards::graphics
