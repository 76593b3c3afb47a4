#include "content/kit/audio/sonogram.h"

namespace kit {
namespace {

constexpr int kBands = 24;
constexpr int kBandHeight = 3;
constexpr int kLevelHeight = 28;
constexpr double kBandSharpness = 8;
constexpr double kDecibelsShown = 54;

double peakInColumn(const Sound& sound, int column, int width) {
    const std::size_t length = sound.samples.size();
    float peak = 0;
    for (std::size_t i = length * column / width; i < length * (column + 1) / width; ++i) {
        peak = std::max(peak, std::abs(sound.samples[i]));
    }
    return peak;
}

}  // namespace

Picture sonogram(const Sound& sound, int width) {
    const std::vector<Color> heat = {0x000000, 0x301070, 0xC03060, 0xFFB020, 0xFFFFFF};
    const Curve frequencies = {10000, 50};
    Picture picture(width, kBands * kBandHeight + kLevelHeight, kBlack);
    for (int band = 0; band < kBands; ++band) {
        const Sound part = sound.bandPass(frequencies.pitchAt(band / (kBands - 1.0)), kBandSharpness);
        for (int x = 0; x < width; ++x) {
            const Color color = gradientAt(heat, 1 + 20 * std::log10(peakInColumn(part, x, width)) / kDecibelsShown);
            for (int y = 0; y < kBandHeight; ++y) picture.set(x, band * kBandHeight + y, color);
        }
    }
    for (int x = 0; x < width; ++x) {
        const double height = peakInColumn(sound, x, width) * kLevelHeight;
        picture.fill(Shape::rectangle(Box(x, picture.height() - height, 1, height)), 0x50D080);
    }
    return picture;
}

}  // namespace kit
