#include "boards/graphics/render/shader.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "boards/graphics/memory/texture.h"

namespace boards::graphics {

namespace {

constexpr std::uint32_t kSteps = 256;  // between two texels
constexpr std::uint32_t kHalfway = kSteps / 2;

// The greater of two magnitudes.
float larger(float a, float b) {
    return std::bit_cast<float>(std::max(std::bit_cast<int>(a) & INT32_MAX, std::bit_cast<int>(b) & INT32_MAX));
}

int octaveOf(float value) {
    constexpr int kMantissaBits = 23, kExponentBias = 127;
    return (std::bit_cast<int>(value) >> kMantissaBits) - kExponentBias;
}

// A coordinate in texels of the largest map, as steps from the first texel's centre in the map of a level. The
// magnitude's bits are held within those of 2 to the 30th, where what is no number ends up too. Read as an integer, a
// negative float is the sign bit plus its magnitude, so one signed minimum against the limit with the coordinate's
// sign holds the magnitude of either sign.
std::uint32_t stepsOf(float texels, std::uint32_t level) {
    constexpr int kMost = std::bit_cast<int>(0x1p30f);
    const int most = kMost | (std::bit_cast<int>(texels) & INT32_MIN);
    const float steps = std::bit_cast<float>(std::min(std::bit_cast<int>(texels * kSteps), most));
    return (static_cast<std::uint32_t>(static_cast<int>(steps)) >> level) - kHalfway;
}

// Of two colours, `share` 256ths of the second. Red and blue are worked on side by side.
std::uint32_t mix(std::uint32_t first, std::uint32_t second, std::uint32_t share) {
    constexpr std::uint32_t kRedAndBlue = 0xFF00FF, kGreen = 0x00FF00;
    const auto of = [=](std::uint32_t bits) {
        return ((first & bits) * (kSteps - share) + (second & bits) * share) & bits * kSteps;
    };
    return (of(kRedAndBlue) | of(kGreen)) / kSteps;
}

#pragma GCC diagnostic ignored "-Wpsabi"  // the vectors are built into the stages, never passed in a call

// The steps of the filter, for `Count` pixels at once, in one of the processor's vectors: 8 where it has 256 bits, else
// 4. The colours' channels are in 16 bits each, their texels in pairs.
template <int Count>
struct InVectors {
    using Colours = VectorsOf<Count>::Words;
    using Channels = VectorsOf<Count>::Channels;

    // `mix` for all the channels at once. Neither product nor sum reaches 16 bits, so no channel carries into the next.
    static Channels mix(Channels first, Channels second, Channels share) {
        return (first * (kSteps - share) + second * share) / kSteps;
    }

    // A colour's red and blue, each in 16 bits of its own.
    static Channels redAndBlueOf(Colours colours) { return std::bit_cast<Channels>(colours & 0xFF00FF); }

    // Of each colour's 32 bits, the lower half from `lower` and the upper half from `upper`.
    static Channels halvesOf(Channels lower, Channels upper) {
        if constexpr (Count == 4)
            return __builtin_shufflevector(lower, upper, 0, 9, 2, 11, 4, 13, 6, 15);
        else
            return __builtin_shufflevector(lower, upper, 0, 17, 2, 19, 4, 21, 6, 23, 8, 25, 10, 27, 12, 29, 14, 31);
    }

    // The greens of an upper and a lower texel side by side in 16 bits each: one vector does the work of two.
    static Channels greensOf(Colours upper, Colours lower) {
        const auto both = halvesOf(std::bit_cast<Channels>(upper >> 8), std::bit_cast<Channels>(lower << 8));
        return std::bit_cast<Channels>(std::bit_cast<Colours>(both) & 0xFF00FF);
    }

    // Of an upper green and a lower, `share` 256ths of the lower, in its place in a colour. The two products and
    // their sum all stay within 16 bits, so the sum's upper byte is the quotient.
    static Colours greenBetween(Channels greens, Channels share) {
        const auto products = std::bit_cast<Colours>(greens * halvesOf(kSteps - share, share));
        return (products + (products >> 16)) & 0xFF00;
    }

    // The red and blue of colours, their greens as `greensOf` has them and the shares down from the upper greens.
    static Colours coloursOf(Channels redAndBlue, Channels greens, Channels down) {
        return std::bit_cast<Colours>(redAndBlue) | greenBetween(greens, down);
    }

    // Each share, as much as there are channels in a colour.
    static Channels sharesOf(const std::uint32_t* shares) {
        Colours each;
        std::memcpy(&each, shares, sizeof each);
        return std::bit_cast<Channels>(each | each << 16);
    }

    // Of the texels at `row` plus each number and their right-hand neighbours, the left ones and the right ones. Each
    // 128 bits of the vectors take two pairs of one and two of the other, in the order in which a shuffle of floats,
    // one instruction, sorts them.
    static std::pair<Colours, Colours> texelPairs(const std::uint32_t* row, const std::uint32_t* numbers) {
        using Pairs = VectorsOf<Count>::Pairs;
        using Floats = VectorsOf<Count>::Floats;
        const auto pair = [=](int i) {
            std::uint64_t both;
            std::memcpy(&both, row + numbers[i], sizeof both);
            return both;
        };
        if constexpr (Count == 4) {
            const auto one = std::bit_cast<Floats>(Pairs{pair(0), pair(1)});
            const auto other = std::bit_cast<Floats>(Pairs{pair(2), pair(3)});
            return {std::bit_cast<Colours>(__builtin_shufflevector(one, other, 0, 2, 4, 6)),
                    std::bit_cast<Colours>(__builtin_shufflevector(one, other, 1, 3, 5, 7))};
        } else {
            const auto one = std::bit_cast<Floats>(Pairs{pair(0), pair(1), pair(4), pair(5)});
            const auto other = std::bit_cast<Floats>(Pairs{pair(2), pair(3), pair(6), pair(7)});
            return {std::bit_cast<Colours>(__builtin_shufflevector(one, other, 0, 2, 8, 10, 4, 6, 12, 14)),
                    std::bit_cast<Colours>(__builtin_shufflevector(one, other, 1, 3, 9, 11, 5, 7, 13, 15))};
        }
    }
};

// How much more than a bound below can be what the pixels work out in floats: each of the few roundings between adds
// less than a part in 2 to the 24th of the magnitudes involved, and this allows for far more.
constexpr double kRoundingRoom = 1 + 0x1p-16;

// A map serves a pixel until its step crosses this many of the map's texels.
constexpr float kStepsWithinAMap = 2;

// The columns and rows that a batch's runs cover, counted from a polygon's origin.
struct Extent {
    double firstColumn, lastColumn, firstRow, lastRow;

    double columns() const { return std::max(std::abs(firstColumn), std::abs(lastColumn)); }
    double rows() const { return std::max(std::abs(firstRow), std::abs(lastRow)); }
};

Extent extentOf(std::span<const Run> runs, const Polygon& polygon) {
    int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
    for (const Run& run : runs) {
        left = std::min(left, run.left), right = std::max(right, run.right);
        top = std::min(top, run.y), bottom = std::max(bottom, run.y + 1);
    }
    return {double(left - polygon.originX), double(right - 1 - polygon.originX), double(top - polygon.originY),
            double(bottom - 1 - polygon.originY)};
}

// The greatest magnitude that a gradient can be worked out to have within so many columns and rows of its origin.
double mostOf(const Gradient& gradient, double columns, double rows) {
    return (std::abs(gradient.perColumn) * columns + std::abs(gradient.atOrigin) + std::abs(gradient.perRow) * rows) *
           kRoundingRoom;
}

// What is added to a level before its fraction is dropped. The gamma spreads the darkest levels far apart, so smooth
// shading is dithered, in the usual order of four by four.
float dither(int x, int y) {
    const int order = ((x ^ y) & 1) << 3 | (y & 1) << 2 | ((x ^ y) & 2) | (y & 2) >> 1;
    return (order + 0.5f) / 16;
}

// Each share is from 0 to 1.
std::uint32_t dimmed(std::uint32_t colour, Vec3 shares, float rounding) {
    const auto of = [=](int shift, float share) {
        return static_cast<int>(static_cast<int>(colour >> shift & 0xFF) * share + rounding) << shift;
    };
    return (colour & Shader::kLeftOut) | of(16, shares.x) | of(8, shares.y) | of(0, shares.z);
}

}  // namespace

// Without a depth cue, `cues_` is left alone and each cue is taken as 1.
template <int Lanes, bool Cued>
inline void Shader::locate(const Polygon& polygon) {
    inLanes<Lanes>(0, count_,
                   [this, nearness = polygon.nearness, distance = polygon.depthCue, x = polygon.originX,
                    y = polygon.originY](int i) {
                       columns_[i] = xOf(i) - x;
                       rows_[i] = yOf(i) - y;
                       const float near = nearness.at(columns_[i], rows_[i]);
                       depths_[i] = 1 / near;
                       if (Cued) cues_[i] = heldWithin(near * distance, 0, 1);
                   });
}

// Whether a step of one pixel provably crosses fewer than two texels of the largest map at every pixel of the batch,
// so that each takes that map. The bounds hold for what `locate` and `findTexels` work out, roundings and all; where
// anything is no number or nearness may come near nought, the answer is no.
bool Shader::magnifiedThroughout(const Polygon& polygon) const {
    // Most batches are not, and the first pixel's step mostly says so sooner than the bounds would.
    const Gradient nearness = polygon.nearness;
    const auto firstStep = [&](const Gradient& coordinate) {
        const float at = coordinate.at(columns_[0], rows_[0]) * depths_[0];
        return std::max(std::abs(coordinate.perColumn - at * nearness.perColumn),
                        std::abs(coordinate.perRow - at * nearness.perRow));
    };
    if (!(std::max(firstStep(polygon.u), firstStep(polygon.v)) * depths_[0] < kStepsWithinAMap)) return false;

    const Extent extent = extentOf(runs(), polygon);
    const double columns = extent.columns(), rows = extent.rows();

    // Nearness changes evenly, so it is least at a corner.
    const auto nearnessAt = [&](double column, double row) {
        return column * nearness.perColumn + nearness.atOrigin + row * nearness.perRow;
    };
    const double leastNearness =
        std::min({nearnessAt(extent.firstColumn, extent.firstRow), nearnessAt(extent.lastColumn, extent.firstRow),
                  nearnessAt(extent.firstColumn, extent.lastRow), nearnessAt(extent.lastColumn, extent.lastRow)}) -
        (kRoundingRoom - 1) * mostOf(nearness, columns, rows);
    if (!(leastNearness > 0)) return false;
    const double mostDepth = kRoundingRoom / leastNearness;

    const auto mostStep = [&](const Gradient& coordinate) {
        const double most = mostOf(coordinate, columns, rows) * mostDepth * kRoundingRoom;
        return std::max(std::abs(coordinate.perColumn) + most * std::abs(nearness.perColumn),
                        std::abs(coordinate.perRow) + most * std::abs(nearness.perRow)) *
               kRoundingRoom;
    };
    return std::max(mostStep(polygon.u), mostStep(polygon.v)) * mostDepth * kRoundingRoom < kStepsWithinAMap;
}

// Each pixel takes the map in which a step of one pixel crosses between one texel and two. The smaller maps of a
// masked texture have the mask colour averaged into them, so only its largest will do. Where that is the only map
// there is no choosing: `OneMap` says so.
template <int Lanes, bool OneMap>
inline void Shader::findTexels(const Polygon& polygon) {
    const TextureShape shape = *polygon.paint.texture;
    const int lastLevel = polygon.paint.masked ? 0 : shape.lastLevel;
    const Gradient nearness = polygon.nearness, ofU = polygon.u, ofV = polygon.v;
    inLanes<Lanes>(0, count_, [=, this](int i) {
        const float u = ofU.at(columns_[i], rows_[i]) * depths_[i], v = ofV.at(columns_[i], rows_[i]) * depths_[i];
        const auto levelOf = [&] {
            const float perColumn =
                larger(ofU.perColumn - u * nearness.perColumn, ofV.perColumn - v * nearness.perColumn);
            const float perRow = larger(ofU.perRow - u * nearness.perRow, ofV.perRow - v * nearness.perRow);
            return std::min(std::max(octaveOf(larger(perColumn, perRow) * depths_[i]), 0), lastLevel);
        };
        const std::uint32_t level = OneMap ? 0 : levelOf();

        const std::uint32_t stepsU = stepsOf(u, level), stepsV = stepsOf(v, level);
        const std::uint32_t column = stepsU / kSteps & (shape.width - 1) >> level;
        const std::uint32_t row = stepsV / kSteps & (shape.height - 1) >> level;
        texelNumbers_[i] = (shape.firstRow(level) + row) * shape.stride() + column;
        across_[i] = stepsU % kSteps;
        down_[i] = stepsV % kSteps;
    });
}

template <int Lanes>
inline void Shader::fetchTexels(const Texture& texture) {
    const std::uint32_t *const upper = texture.texels.data(), *const lower = upper + texture.stride();
    for (std::ptrdiff_t group = 0, count = count_; group < count; group += Lanes) {
#pragma GCC unroll kLanes
        for (std::ptrdiff_t i = group; i < group + Lanes; ++i) {
            const std::uint32_t number = texelNumbers_[i];
            std::memcpy(&upper_[2 * i], upper + number, 2 * sizeof *upper);
            std::memcpy(&lower_[2 * i], lower + number, 2 * sizeof *lower);
        }
    }
}

// The texels go straight from the texture into vectors, `Count` pixels at a time, whatever the lanes.
template <int Count>
inline void Shader::filter(const Texture& texture) {
    using Vectors = InVectors<Count>;
    const std::uint32_t *const upper = texture.texels.data(), *lower = upper + texture.stride();
    asm("" : "+r"(lower));  // else the compiler works out each lower address from the upper one, an instruction a pixel
    for (int group = 0; group < count_; group += Count) {
        const std::uint32_t* const numbers = &texelNumbers_[group];
        const auto [topLeft, topRight] = Vectors::texelPairs(upper, numbers);
        const auto [bottomLeft, bottomRight] = Vectors::texelPairs(lower, numbers);
        const auto across = Vectors::sharesOf(&across_[group]), down = Vectors::sharesOf(&down_[group]);
        const auto redAndBlue = [=](auto left, auto right) {
            return Vectors::mix(Vectors::redAndBlueOf(left), Vectors::redAndBlueOf(right), across);
        };
        const auto colours = Vectors::coloursOf(
            Vectors::mix(redAndBlue(topLeft, topRight), redAndBlue(bottomLeft, bottomRight), down),
            Vectors::mix(Vectors::greensOf(topLeft, bottomLeft), Vectors::greensOf(topRight, bottomRight), across),
            down);
        std::memcpy(&colours_[group], &colours, sizeof colours);
    }
}

// The nearest texel says whether a pixel shows, and stands in for any of the others that has the mask colour.
template <int Lanes>
inline void Shader::filterMasked(std::uint32_t maskColour) {
    inLanes<Lanes>(0, count_, [=, this](int i) {
        const std::uint32_t topLeft = upper_[2 * i], topRight = upper_[2 * i + 1];
        const std::uint32_t bottomLeft = lower_[2 * i], bottomRight = lower_[2 * i + 1];
        const std::uint32_t across = across_[i], down = down_[i];
        const std::uint32_t top = choose(across < kHalfway, topLeft, topRight);
        const std::uint32_t nearest = choose(down < kHalfway, top, choose(across < kHalfway, bottomLeft, bottomRight));
        const auto shown = [=](std::uint32_t texel) { return choose(texel == maskColour, nearest, texel); };
        colours_[i] = mix(mix(shown(topLeft), shown(topRight), across),
                          mix(shown(bottomLeft), shown(bottomRight), across), down) |
                      choose(nearest == maskColour, kLeftOut, 0);
    });
}

template <int Lanes, bool Cued>
inline void Shader::lightFlat(const Polygon& polygon) {
    const Vec3 shade = polygon.shade;
    if (!Cued && shade.x == 1 && shade.y == 1 && shade.z == 1) return;
    inLanes<Lanes>(0, count_,
                   [=, this](int i) { colours_[i] = dimmed(colours_[i], Cued ? shade * cues_[i] : shade, 0.5f); });
}

template <int Lanes, bool Cued>
inline void Shader::lightSmooth(const Polygon& polygon) {
    inLanes<Lanes>(0, count_, [this, red = polygon.red, green = polygon.green, blue = polygon.blue](int i) {
        const float scale = Cued ? depths_[i] * cues_[i] : depths_[i];
        const auto share = [&](const Gradient& gradient) {
            return heldWithin(gradient.at(columns_[i], rows_[i]) * scale, 0, 1);
        };
        colours_[i] = dimmed(colours_[i], {share(red), share(green), share(blue)}, dither(xOf(i), yOf(i)));
    });
}

// Without a texture a face is white under its light, and each pixel is worked out in one go.
template <int Lanes, bool Cued>
inline void Shader::lightWhiteSmooth(const Polygon& polygon) {
    inLanes<Lanes>(0, count_,
                   [this, nearness = polygon.nearness, distance = polygon.depthCue, x = polygon.originX,
                    y = polygon.originY, red = polygon.red, green = polygon.green, blue = polygon.blue](int i) {
                       const float column = xOf(i) - x, row = yOf(i) - y;
                       const float depth = 1 / nearness.at(column, row);
                       const float cue = Cued ? heldWithin(nearness.at(column, row) * distance, 0, 1) : 1;
                       const auto share = [&](const Gradient& gradient) {
                           return heldWithin(gradient.at(column, row) * (depth * cue), 0, 1);
                       };
                       colours_[i] = dimmed(kWhite, {share(red), share(green), share(blue)}, dither(xOf(i), yOf(i)));
                   });
}

template <int Lanes>
inline void Shader::lightWhiteFlat(const Polygon& polygon) {
    const Vec3 shade = polygon.shade;
    if (polygon.depthCue <= 0) {
        const std::uint32_t colour =
            shade.x == 1 && shade.y == 1 && shade.z == 1 ? kWhite : dimmed(kWhite, shade, 0.5f);
        inLanes<Lanes>(0, count_, [=, this](int i) { colours_[i] = colour; });
        return;
    }
    inLanes<Lanes>(0, count_,
                   [=, this, nearness = polygon.nearness, distance = polygon.depthCue, x = polygon.originX,
                    y = polygon.originY](int i) {
                       const float column = xOf(i) - x, row = yOf(i) - y;
                       colours_[i] =
                           dimmed(kWhite, shade * heldWithin(nearness.at(column, row) * distance, 0, 1), 0.5f);
                   });
}

template <int Lanes, bool Cued>
inline void Shader::runTexturedStages(const Polygon& polygon) {
    const Paint& paint = polygon.paint;
    locate<Lanes, Cued>(polygon);
    paint.masked || paint.texture->lastLevel == 0 || magnifiedThroughout(polygon) ? findTexels<Lanes, true>(polygon)
                                                                                  : findTexels<Lanes, false>(polygon);
    if (paint.masked) {
        fetchTexels<Lanes>(*paint.texture);
        filterMasked<Lanes>(paint.maskColour);
    } else {
        hasVectorsOf256Bits() ? filter<8>(*paint.texture) : filter<4>(*paint.texture);
    }
    polygon.smooth ? lightSmooth<Lanes, Cued>(polygon) : lightFlat<Lanes, Cued>(polygon);
}

template <int Lanes>
inline void Shader::runStagesIn(const Polygon& polygon) {
    const bool cued = polygon.depthCue > 0;
    if (!polygon.paint.texture) {
        if (!polygon.smooth) return lightWhiteFlat<Lanes>(polygon);
        return cued ? lightWhiteSmooth<Lanes, true>(polygon) : lightWhiteSmooth<Lanes, false>(polygon);
    }
    cued ? runTexturedStages<Lanes, true>(polygon) : runTexturedStages<Lanes, false>(polygon);
}

LANES_FUNCTION void Shader::runStages(const Polygon& polygon) {
    inSuitableLanes([&](auto lanes) { runStagesIn<lanes>(polygon); });
}

const std::uint32_t* Shader::shade(const Polygon& polygon) {
    runStages(polygon);
    return colours_.data();
}

}  // namespace boards::graphics
