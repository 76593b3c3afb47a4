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

LANES_INLINE Floats magnitude(Floats lanes) { return Floats(Ints(lanes) & INT32_MAX); }

// The map in which a step of one pixel crosses between one texel and two.
LANES_INLINE Uints mapLevel(const Polygon& polygon, Floats u, Floats v, Floats depth) {
    constexpr int kMantissaBits = 23, kExponentBias = 127;
    const Gradient& nearness = polygon.nearness;
    const Floats across = atLeast(magnitude(polygon.u.perColumn - u * nearness.perColumn),
                                  magnitude(polygon.v.perColumn - v * nearness.perColumn));
    const Floats down =
        atLeast(magnitude(polygon.u.perRow - u * nearness.perRow), magnitude(polygon.v.perRow - v * nearness.perRow));
    const Ints octave = (Ints(atLeast(across, down) * depth) >> kMantissaBits) - kExponentBias;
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
LANES_INLINE Floats rounding(bool dithered, int x, int y) {
    static constexpr float kOrder[4][4 + kLanes] = {{0, 8, 2, 10, 0, 8, 2, 10, 0, 8, 2, 10},
                                                    {12, 4, 14, 6, 12, 4, 14, 6, 12, 4, 14, 6},
                                                    {3, 11, 1, 9, 3, 11, 1, 9, 3, 11, 1, 9},
                                                    {15, 7, 13, 5, 15, 7, 13, 5, 15, 7, 13, 5}};
    return dithered ? (load<Floats>(&kOrder[y & 3][x & 3]) + 0.5f) / 16 : Floats{} + 0.5f;
}

LANES_INLINE Uints dimmed(Uints colours, int shift, Floats share, Floats rounding) {
    const Floats level = toFloats(Ints(colours >> shift & 0xFF));
    return Uints(toInts(level * atMost(atLeast(share, 0.0f), 1.0f) + rounding)) << shift;
}

LANES_INLINE Shaded shade(const Polygon& polygon, int x, int y) {
    const Run run(polygon, x, y);
    const Floats nearness = run.of(polygon.nearness);
    const Floats depth = 1 / nearness;
    Shaded result = polygon.paint.texture ? texels(polygon, run, depth) : Shaded{Uints{} + kWhite, ~Ints{}};

    const Floats cue = polygon.depthCue > 0 ? atMost(nearness * polygon.depthCue, 1.0f) : Floats{} + 1;
    const Floats red = polygon.smooth ? run.of(polygon.red) * depth * cue : polygon.shade.x * cue;
    const Floats green = polygon.smooth ? run.of(polygon.green) * depth * cue : polygon.shade.y * cue;
    const Floats blue = polygon.smooth ? run.of(polygon.blue) * depth * cue : polygon.shade.z * cue;
    const Floats round = rounding(polygon.smooth, x, y);
    result.colours = dimmed(result.colours, 16, red, round) | dimmed(result.colours, 8, green, round) |
                     dimmed(result.colours, 0, blue, round);
    return result;
}

}  // namespace

LANES_FUNCTION int claimPixels(DepthBuffer& buffer, const Coverage& coverage, const Polygon& original,
                               std::int32_t owner) {
    const Polygon polygon = original;  // the compiler can tell that no store changes a copy
    int covered = 0;
    for (int y = coverage.top; y < coverage.bottom; ++y) {
        DepthBuffer::Depth* const depths = buffer.depths(y);
        std::int32_t* const owners = buffer.owners(y);
        const int start = coverage.left[y], end = coverage.right[y];
        covered += std::max(0, end - start);
        for (int x = start; x < end; x += kLanes) {
            const Ints depth = DepthBuffer::depthOf(polygon.layer, Run(polygon, x, y).of(polygon.nearness));
            const Ints wins = (kLaneNumbers < end - x) & (depth + DepthBuffer::kTie >= load<Ints>(depths + x));
            storeWhere(wins, depths + x, depth);
            storeWhere(wins, owners + x, Ints{} + owner);
        }
    }
    return covered;
}

LANES_FUNCTION void shadeOwnedPixels(const Canvas& canvas, DepthBuffer& buffer, std::span<const Polygon> polygons) {
    const Rect area = canvas.clip;
    for (int y = area.top; y < area.bottom; ++y) {
        const std::int32_t* const owners = buffer.owners(y);
        std::uint32_t* const pixels = canvas.row(y);
        for (int start = area.left, end = start; start < area.right; start = end) {
            const std::int32_t owner = owners[start];
            while (end < area.right && owners[end] == owner) ++end;
            if (owner == DepthBuffer::kNoOwner) continue;
            for (int x = start; x < end; x += kLanes)
                storeWhere(kLaneNumbers < end - x, pixels + x, shade(polygons[owner], x, y).colours);
        }
    }
}

LANES_FUNCTION int overlay(const Canvas& canvas, DepthBuffer& buffer, const Coverage& coverage,
                           const Polygon& polygon) {
    const bool solid = polygon.paint.opacity == kOpaque;
    int covered = 0;
    for (int y = coverage.top; y < coverage.bottom; ++y) {
        DepthBuffer::Depth* const depths = buffer.depths(y);
        std::uint32_t* const pixels = canvas.row(y);
        const int start = coverage.left[y], end = coverage.right[y];
        covered += std::max(0, end - start);
        for (int x = start; x < end; x += kLanes) {
            const Ints depth = DepthBuffer::depthOf(polygon.layer, Run(polygon, x, y).of(polygon.nearness));
            const auto [colours, shown] = shade(polygon, x, y);
            const Ints wins = shown & (kLaneNumbers < end - x) & (depth + DepthBuffer::kTie >= load<Ints>(depths + x));
            if (solid) {
                storeWhere(wins, depths + x, depth);
                storeWhere(wins, pixels + x, colours);
            } else {
                storeWhere(wins, pixels + x,
                           TexelQuad::mix(load<Uints>(pixels + x), colours, Uints{} + polygon.paint.opacity));
            }
        }
    }
    return covered;
}

}  // namespace boards::graphics
