#include "boards/graphics/render/raster.h"

#include "boards/graphics/render/sampler.h"

namespace boards::graphics {

namespace {

static_assert(kCanvasSlack >= kLanes);

// Eight pixels of a row, placed from a polygon's origin.
struct Run {
    LANES_INLINE Run(const Polygon& polygon, int x, int y)
        : columns(toFloats(kLaneNumbers + (x - polygon.originX))), row(y - polygon.originY) {}

    LANES_INLINE Floats of(const Gradient& gradient) const {
        return columns * gradient.perColumn + (gradient.atOrigin + row * gradient.perRow);
    }

    Floats columns;
    float row;
};

struct Shaded {
    Uints colours;
    Ints shown;
};

// The greater of two magnitudes.
LANES_INLINE Floats larger(Floats a, Floats b) { return Floats(atLeast(Ints(a) & INT32_MAX, Ints(b) & INT32_MAX)); }

// The map in which a step of one pixel crosses between one texel and two.
LANES_INLINE Uints mapLevel(const Polygon& polygon, Floats u, Floats v, Floats depth) {
    constexpr int kMantissaBits = 23, kExponentBias = 127;
    const Gradient& nearness = polygon.nearness;
    const Floats across =
        larger(polygon.u.perColumn - u * nearness.perColumn, polygon.v.perColumn - v * nearness.perColumn);
    const Floats down = larger(polygon.u.perRow - u * nearness.perRow, polygon.v.perRow - v * nearness.perRow);
    const Ints octave = (Ints(larger(across, down) * depth) >> kMantissaBits) - kExponentBias;
    return Uints(atMost(atLeast(octave, 0), int(polygon.paint.texture->lastLevel)));
}

// The smaller maps of a masked texture have the mask colour averaged into them, so only its largest will do.
LANES_INLINE Shaded texels(const Polygon& polygon, const Run& run, Floats depth) {
    const Paint& paint = polygon.paint;
    const Floats u = run.of(polygon.u) * depth, v = run.of(polygon.v) * depth;
    const bool mipmapped = paint.texture->lastLevel > 0 && !paint.masked;
    TexelQuad quad(*paint.texture, u, v, mipmapped ? mapLevel(polygon, u, v, depth) : Uints{});
    const Ints shown = paint.masked ? quad.leaveOut(paint.maskColour) : ~Ints{};
    return {quad.blended(), shown};
}

// What is added to a level before its fraction is dropped. The gamma spreads the darkest levels far apart, so smooth
// shading is dithered.
LANES_INLINE Floats dither(int x, int y) {
    static constexpr float kOrder[4][4 + kLanes] = {{0, 8, 2, 10, 0, 8, 2, 10, 0, 8, 2, 10},
                                                    {12, 4, 14, 6, 12, 4, 14, 6, 12, 4, 14, 6},
                                                    {3, 11, 1, 9, 3, 11, 1, 9, 3, 11, 1, 9},
                                                    {15, 7, 13, 5, 15, 7, 13, 5, 15, 7, 13, 5}};
    return (load<Floats>(&kOrder[y & 3][x & 3]) + 0.5f) / 16;
}

// Each share is from 0 to 1.
LANES_INLINE Uints dimmed(Uints colours, Floats red, Floats green, Floats blue, Floats rounding) {
    return Uints(toInts(toFloats(Ints(colours >> 16 & 0xFF)) * red + rounding) << 16 |
                 toInts(toFloats(Ints(colours >> 8 & 0xFF)) * green + rounding) << 8 |
                 toInts(toFloats(Ints(colours & 0xFF)) * blue + rounding));
}

LANES_INLINE Shaded shade(const Polygon& polygon, int x, int y) {
    const Shaded white{Uints{} + kWhite, ~Ints{}};
    const Vec3& flat = polygon.shade;
    if (!polygon.paint.texture && !polygon.smooth && polygon.depthCue <= 0)
        return {Uints{} + pc::rgb(flat.x * 255 + 0.5f, flat.y * 255 + 0.5f, flat.z * 255 + 0.5f), white.shown};

    const Run run(polygon, x, y);
    const Floats nearness = run.of(polygon.nearness);
    const Floats depth = 1 / nearness;
    const Floats cue = polygon.depthCue > 0 ? within(nearness * polygon.depthCue, 0, 1) : Floats{} + 1;
    const Shaded source = polygon.paint.texture ? texels(polygon, run, depth) : white;
    if (!polygon.smooth)
        return {dimmed(source.colours, flat.x * cue, flat.y * cue, flat.z * cue, Floats{} + 0.5f), source.shown};

    const Floats scale = depth * cue;
    const Floats red = within(run.of(polygon.red) * scale, 0, 1);
    const Floats green = within(run.of(polygon.green) * scale, 0, 1);
    const Floats blue = within(run.of(polygon.blue) * scale, 0, 1);
    return {dimmed(source.colours, red, green, blue, dither(x, y)), source.shown};
}

// The rows of the canvas that a polygon reaches.
LANES_INLINE auto rowsOf(const Polygon& polygon, const Canvas& canvas) {
    return std::pair(std::max(polygon.coverage.top, canvas.clip.top),
                     std::min(polygon.coverage.bottom, canvas.clip.bottom));
}

LANES_INLINE void claimPixels(const Canvas& canvas, DepthBuffer& buffer, const SpanStore& spans, const Polygon& polygon,
                              std::int32_t owner) {
    const Gradient nearness = polygon.nearness;  // copies, which the compiler can tell that no store changes
    const unsigned layer = polygon.layer;
    for (auto [y, bottom] = rowsOf(polygon, canvas); y < bottom; ++y) {
        DepthBuffer::Depth* const depths = buffer.depths(y);
        std::int32_t* const owners = buffer.owners(y);
        const auto [left, right] = spans.at(polygon.coverage, y);
        Run run(polygon, left, y);
        Ints toGo = right - left - kLaneNumbers;
        for (int x = left; x < right; x += kLanes, run.columns += float{kLanes}, toGo -= kLanes) {
            const Uints depth = DepthBuffer::depthOf(layer, run.of(nearness));
            const Ints wins = (toGo > 0) & (depth + DepthBuffer::kTie >= load<Uints>(depths + x));
            storeWhere(wins, depths + x, depth);
            storeWhere(wins, owners + x, Ints{} + owner);
        }
    }
}

LANES_INLINE void shadeOwnedPixels(const Canvas& canvas, DepthBuffer& buffer, std::span<const Polygon> polygons) {
    const Rect area = canvas.clip;
    for (int y = area.top; y < area.bottom; ++y) {
        const std::int32_t* const owners = buffer.owners(y);
        std::uint32_t* const pixels = canvas.row(y);
        for (int x = area.left; x < area.right;) {
            const std::int32_t owner = owners[x];
            const Ints owned = load<Ints>(owners + x) == owner;
            if (owner != DepthBuffer::kNoOwner) storeWhere(owned, pixels + x, shade(polygons[owner], x, y).colours);
            x += leadingLanes(owned);
        }
    }
}

}  // namespace

LANES_FUNCTION void drawOpaque(const Canvas& canvas, DepthBuffer& buffer, const SpanStore& spans,
                               std::span<const Polygon> polygons, std::span<const std::int32_t> chosen) {
    if (chosen.empty()) return;
    for (const std::int32_t number : chosen) claimPixels(canvas, buffer, spans, polygons[number], number);
    shadeOwnedPixels(canvas, buffer, polygons);
}

LANES_FUNCTION void overlay(const Canvas& canvas, DepthBuffer& buffer, const SpanStore& spans, const Polygon& polygon) {
    const unsigned opacity = polygon.paint.opacity;
    for (auto [y, bottom] = rowsOf(polygon, canvas); y < bottom; ++y) {
        DepthBuffer::Depth* const depths = buffer.depths(y);
        std::uint32_t* const pixels = canvas.row(y);
        const auto [left, right] = spans.at(polygon.coverage, y);
        for (int x = left; x < right; x += kLanes) {
            const Uints depth = DepthBuffer::depthOf(polygon.layer, Run(polygon, x, y).of(polygon.nearness));
            const Ints inFront = (kLaneNumbers < right - x) & (depth + DepthBuffer::kTie >= load<Uints>(depths + x));
            const auto [colours, shown] = shade(polygon, x, y);
            if (opacity == kOpaque) {
                storeWhere(shown & inFront, depths + x, depth);
                storeWhere(shown & inFront, pixels + x, colours);
            } else {
                const Uints mixed = TexelQuad::mix(load<Uints>(pixels + x), colours, Uints{} + opacity);
                storeWhere(shown & inFront, pixels + x, mixed);
            }
        }
    }
}

}  // namespace boards::graphics
