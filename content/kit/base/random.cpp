#include "content/kit/base/random.h"

#include "content/kit/base/numbers.h"

namespace kit {
namespace {

int floorOf(double x) { return static_cast<int>(std::floor(x)); }

// The sequence that belongs to one point of a repeating grid.
Random gridPoint(int x, int y, int period, std::uint64_t seed) {
    const auto wrap = [period](int i) { return static_cast<std::uint64_t>((i % period + period) % period); };
    return Random(seed << 40 ^ wrap(x) << 20 ^ wrap(y));
}

double blotches(double x, double y, int period, std::uint64_t seed) {
    const int left = floorOf(x), top = floorOf(y);
    const auto row = [&](int gridY) {
        return mix(gridPoint(left, gridY, period, seed).unit(), gridPoint(left + 1, gridY, period, seed).unit(),
                   smoothRamp(0, 1, x - left));
    };
    return mix(row(top), row(top + 1), smoothRamp(0, 1, y - top));
}

}  // namespace

// SplitMix64, whose neighbouring seeds give unrelated sequences.
double Random::unit() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<double>((bits ^ bits >> 31) >> 11) * 0x1p-53;
}

double clouds(double u, double v, int cells, int octaves, std::uint64_t seed) {
    double sum = 0, weights = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        const int period = cells << octave;
        const double weight = 1.0 / (1 << octave);
        sum += weight * blotches(u * period, v * period, period, seed * octaves + octave);
        weights += weight;
    }
    return sum / weights;
}

Cell cellAt(double u, double v, int cells, std::uint64_t seed) {
    constexpr double kFar = 9;
    const double x = u * cells, y = v * cells;
    double nearest = kFar, second = kFar, shade = 0;
    for (int gridY = floorOf(y) - 1; gridY <= floorOf(y) + 1; ++gridY) {
        for (int gridX = floorOf(x) - 1; gridX <= floorOf(x) + 1; ++gridX) {
            Random random = gridPoint(gridX, gridY, cells, seed);
            const double centreX = gridX + random.unit();
            const double centreY = gridY + random.unit();
            const double distance = std::hypot(centreX - x, centreY - y);
            second = std::min(second, std::max(distance, nearest));
            if (distance < nearest) {
                nearest = distance;
                shade = random.unit();
            }
        }
    }
    return {nearest, (second - nearest) / 2, shade};
}

}  // namespace kit
