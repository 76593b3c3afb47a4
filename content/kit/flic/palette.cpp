#include "content/kit/flic/palette.h"

#include <array>

namespace kit {
namespace {

constexpr int kLevels = 64;  // cells along a side of the colour cube
constexpr int kCells = kLevels * kLevels * kLevels;
constexpr std::size_t kPaletteSize = 256;
constexpr double kDitherDepth = 6.0 / 255;
constexpr int kDither[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

using Levels = std::array<double, 3>;

int cellOf(Color color, double offset = 0) {
    const auto level = [&](double value) {
        return static_cast<int>(std::clamp(value * color.alpha + offset, 0.0, 1.0) * (kLevels - 1) + 0.5);
    };
    return (level(color.red) * kLevels + level(color.green)) * kLevels + level(color.blue);
}

Levels levelsOf(int cell) {
    const auto level = [](int index) { return index % kLevels / (kLevels - 1.0); };
    return {level(cell / kLevels / kLevels), level(cell / kLevels), level(cell)};
}

struct Sample {
    Levels levels;
    double weight;
};

// Colours that will share one palette entry, and the axis along which they differ most.
struct Cluster {
    std::span<Sample> samples;
    Levels mean{};
    int axis = 0;
    double spread = 0;
};

Cluster clusterOf(std::span<Sample> samples) {
    Cluster cluster{samples};
    for (int axis = 0; axis < 3; ++axis) {
        double sum = 0, weight = 0, spread = 0;
        for (const Sample& sample : samples) {
            sum += sample.levels[axis] * sample.weight;
            weight += sample.weight;
        }
        cluster.mean[axis] = sum / weight;
        for (const Sample& sample : samples) spread += std::pow(sample.levels[axis] - sum / weight, 2) * sample.weight;
        if (samples.size() > 1 && spread > cluster.spread) {
            cluster.spread = spread;
            cluster.axis = axis;
        }
    }
    return cluster;
}

std::vector<Sample> samplesOf(std::span<const Picture> frames) {
    std::vector<double> counts(kCells);
    for (const Picture& frame : frames) {
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) ++counts[cellOf(frame.at(x, y))];
        }
    }
    // The root keeps a small bright subject from being outvoted by its background.
    std::vector<Sample> samples;
    for (int cell = 0; cell < kCells; ++cell) {
        if (counts[cell] > 0) samples.push_back({levelsOf(cell), std::sqrt(counts[cell])});
    }
    return samples;
}

std::vector<Color> chooseColors(std::vector<Sample> samples) {
    std::vector<Cluster> clusters = {clusterOf(samples)};
    while (clusters.size() + 1 < kPaletteSize) {
        Cluster& widest = *std::ranges::max_element(clusters, {}, &Cluster::spread);
        if (widest.spread == 0) break;
        const auto upper = std::ranges::stable_partition(widest.samples, [&](const Sample& sample) {
            return sample.levels[widest.axis] < widest.mean[widest.axis];
        });
        widest = clusterOf({widest.samples.begin(), upper.begin()});
        clusters.push_back(clusterOf(upper));
    }
    std::vector<Color> colors = {kBlack};
    for (const Cluster& cluster : clusters) colors.emplace_back(cluster.mean[0], cluster.mean[1], cluster.mean[2]);
    return colors;
}

}  // namespace

Palette::Palette(std::span<const Picture> frames) : colors_(chooseColors(samplesOf(frames))), nearest_(kCells) {
    for (int cell = 0; cell < kCells; ++cell) {
        const Levels levels = levelsOf(cell);
        const auto distance = [&](Color color) {
            const double red = color.red - levels[0], green = color.green - levels[1], blue = color.blue - levels[2];
            return red * red + green * green + blue * blue;
        };
        nearest_[cell] = std::ranges::min_element(colors_, {}, distance) - colors_.begin();
    }
}

std::vector<std::uint8_t> Palette::indicesOf(const Picture& picture) const {
    std::vector<std::uint8_t> indices;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const Color color = picture.at(x, y);
            const double offset = (kDither[y % 4][x % 4] / 15.0 - 0.5) * kDitherDepth;
            indices.push_back(cellOf(color) == 0 ? 0 : nearest_[cellOf(color, offset)]);
        }
    }
    return indices;
}

}  // namespace kit
