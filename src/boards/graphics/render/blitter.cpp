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

// What the rows of one blit share.
struct BlitRows {
    const Blit& blit;
    const Scene& scene;
    const Bitmap& bitmap;
    const Texture* texture;
    Stretch down;
    Rect area;
    BlitDepth placed;
};

// An indexed bitmap's pixel is a number below four, and is looked up without a branch.
std::uint32_t inkOf(const Palette& inks, std::uint32_t number) {
    return choose(number < 2, choose(number == 0, inks[0], inks[1]), choose(number == 2, inks[2], inks[3]));
}

// The colours of an indexed bitmap's row, `down` of the way from the blit's top to its bottom, with its 0 clear.
Palette inksAt(const BlitRows& rows, double down) {
    Palette inks = inksFor(rows.blit, rows.bitmap, rows.scene, down);
    inks[0] = kNoColour;
    return inks;
}

// The colours of one row, kNoColour where it is clear. `shown` gives the pixel of the bitmap's row that column x shows,
// and an indexed bitmap's pixel picks one of the inks.
void lookUp(const BlitRows& rows, const Palette& inks, Span span, auto shown, Row& colours) {
    const auto [left, right] = span;
    if (rows.bitmap.indexed()) {
        for (int x = left; x < right; ++x) colours[x] = inkOf(inks, shown(x));
    } else if (rows.blit.mode & (BlitMasked | BlitMaskedTransparent)) {
        const std::uint32_t maskColour = rows.blit.maskColour;
        for (int x = left; x < right; ++x) colours[x] = choose(shown(x) == maskColour, kNoColour, shown(x));
    } else {
        for (int x = left; x < right; ++x) colours[x] = shown(x);
    }
}

// The colours that the bitmap's row sourceY shows.
void lookUpRow(const BlitRows& rows, const Palette& inks, int sourceY, const Row& columns, Span span, bool unscaled,
               Row& colours) {
    const pc::Image& image = rows.bitmap.image;
    const std::uint32_t* const source = &image.pixels[sourceY * image.width];
    const auto alongRow = [row = source + columns[span.left], left = span.left](int x) { return row[x - left]; };
    const auto byColumn = [=, &columns](int x) { return source[columns[x]]; };
    unscaled ? lookUp(rows, inks, span, alongRow, colours) : lookUp(rows, inks, span, byColumn, colours);
    for (int x = span.left; rows.texture && x < span.right; ++x)
        if (colours[x] != kNoColour) colours[x] = rows.texture->at(columns[x], sourceY);
}

// Whether the columns show the bitmap's pixels one after the other, as an unscaled blit does.
bool sideBySide(const Row& columns, Span span) {
    std::uint32_t missteps = 0;  // stays 0 while each column shows the pixel after the one before
    for (int x = span.left + 1; x < span.right; ++x) missteps |= columns[x] - columns[x - 1] - 1;
    return missteps == 0;
}

// At full opacity a blend gives the colour itself. `hidden` says whether what is in front hides column x; it is asked
// of clear pixels too, since reading all the depths costs less than reading only some.
void layOver(std::uint32_t* pixels, Span span, const Row& colours, unsigned opacity, auto hidden) {
    const auto leftAlone = [&](int x) {
        const bool behind = hidden(x);
        return colours[x] == kNoColour || behind;
    };
    if (opacity == kOpaque) {
        for (int x = span.left; x < span.right; ++x) pixels[x] = choose(leftAlone(x), pixels[x], colours[x] & kWhite);
        return;
    }
    for (int x = span.left; x < span.right; ++x)
        pixels[x] = choose(leftAlone(x), pixels[x], blend(pixels[x], colours[x], opacity));
}

void layOver(std::uint32_t* pixels, Span span, const Row& colours, const BlitRows& rows, int y) {
    const auto [buffer, depth] = rows.placed;
    if (!buffer) return layOver(pixels, span, colours, rows.blit.opacity, [](int) { return false; });
    const DepthBuffer::Depth* const depths = buffer->depths(y);
    layOver(pixels, span, colours, rows.blit.opacity, [=](int x) { return depth + DepthBuffer::kTie < depths[x]; });
}

// The bitmap's rows that this many of the picture's show are found together, since each takes a division that the
// next need not wait for: the strips of a scene are as tall.
constexpr int kRowsAtOnce = kStripRows;

// All the rows in one call, so that a narrow blit, such as a letter, costs little more than its pixels. A blit scaled
// up shows each of the bitmap's rows on several rows in turn, and looks its colours up once for all of them, unless a
// ramp gives each row inks of its own; without a ramp, an indexed bitmap's inks are the same for every row.
LANES_FUNCTION void drawRows(const Canvas& canvas, const Stretch& across, const BlitRows& rows) {
    const pc::Image& image = rows.bitmap.image;
    Row columns, colours;
    const Span span = mapColumns(across, rows.area, image.width, columns);
    if (span.left >= span.right) return;
    const bool unscaled = sideBySide(columns, span);
    const bool indexed = rows.bitmap.indexed(), inksByRow = indexed && (rows.blit.mode & BlitRamp);
    Palette inks = indexed && !inksByRow ? inksAt(rows, 0) : Palette{};
    int looked = -1;  // the bitmap's row whose colours `colours` holds
    std::array<int, kRowsAtOnce> sources;
    for (int top = rows.area.top; top < rows.area.bottom; top += kRowsAtOnce) {
        const int bottom = std::min(top + kRowsAtOnce, rows.area.bottom);
        for (int y = top; y < bottom; ++y) sources[y - top] = rows.down.source(y);
        for (int y = top; y < bottom; ++y) {
            const int sourceY = sources[y - top];
            if (sourceY < 0 || sourceY >= image.height) continue;
            if (inksByRow) inks = inksAt(rows, rows.down.along(y));
            if (sourceY != looked || inksByRow) lookUpRow(rows, inks, sourceY, columns, span, unscaled, colours);
            looked = sourceY;
            layOver(canvas.row(y), span, colours, rows, y);
        }
    }
}

}  // namespace

int drawBlit(const Canvas& canvas, const Blit& blit, const Scene& scene, Objects& objects, BlitDepth placed) {
    const Rect& clip = canvas.clip;
    if (clip.empty() || blit.source.empty() || blit.opacity == 0) return 0;

    const Stretch across{blit.x, blit.width, blit.source.left, blit.source.width()};
    const Stretch down{blit.y, blit.height, blit.source.top, blit.source.height()};
    // A scene's blit lies wholly above or below most of its strips, where no row of it can show.
    if (down.start + down.size <= clip.top || down.start >= clip.bottom) return 0;
    const Rect area{firstPixel(across.start, clip.left, clip.right), firstPixel(down.start, clip.top, clip.bottom),
                    firstPixel(across.start + across.size, clip.left, clip.right),
                    firstPixel(down.start + down.size, clip.top, clip.bottom)};
    const Bitmap* bitmap = area.empty() ? nullptr : objects.bitmaps.at(blit.bitmap);
    if (!bitmap) return 0;

    const Texture* texture = blit.mode & BlitTextured ? objects.textures.at(blit.texture) : nullptr;
    drawRows(canvas, across, {blit, scene, *bitmap, texture, down, area, placed});
    return area.width() * area.height();
}

}  // namespace boards::graphics
