#include "tests/support/listener.h"

#include <algorithm>
#include <complex>
#include <fstream>
#include <numbers>
#include <numeric>
#include <stdexcept>
#include <utility>

#include "tests/support/scratch_folder.h"

namespace test {
namespace {

constexpr int kRate = 11025;
constexpr int kExcerpt = 8192;  // of a sample's start, at kRate
constexpr int kBlock = 4 * kExcerpt;
constexpr double kLeastLikeness = 0.55;

using Spectrum = std::vector<std::complex<float>>;

// Thins the sound out to kRate, and takes the bass away, which all sounds have in common.
template <class Samples>
std::vector<float> condensed(const Samples& samples, std::size_t samplesPerSecond) {
    const std::size_t group = samplesPerSecond / kRate;
    std::vector<float> sums(samples.size() / group);
    for (std::size_t i = 0; i < sums.size() * group; ++i) sums[i / group] += samples[i];
    std::adjacent_difference(sums.begin(), sums.end(), sums.begin());
    if (!sums.empty()) sums.front() = 0;
    return sums;
}

std::vector<float> excerptOf(const std::string& game, const std::string& sample) {
    constexpr int kHeaderBytes = 44, kRateAt = 24;
    std::ifstream file(builtPath("disk/c/" + game + "/sounds/" + sample + ".wav"), std::ios::binary);
    std::vector<unsigned char> bytes(std::istreambuf_iterator<char>(file), {});
    if (bytes.size() < kHeaderBytes) throw std::runtime_error("no sample " + sample);
    const int rate = bytes[kRateAt] | bytes[kRateAt + 1] << 8;
    bytes.erase(bytes.begin(), bytes.begin() + kHeaderBytes);
    std::vector<float> excerpt = condensed(bytes, rate);
    excerpt.resize(std::min<std::size_t>(excerpt.size(), kExcerpt));
    return excerpt;
}

// Fourier's transform of one block.
Spectrum transformed(Spectrum from) {
    Spectrum to(kBlock);
    for (int stride = kBlock / 2; stride > 0; stride /= 2) {
        for (int at = 0; at < kBlock / 2; at += stride) {
            const auto turn = std::polar(1.0f, -2 * std::numbers::pi_v<float> * at / kBlock);
            for (int i = 0; i < stride; ++i) {
                const auto even = from[2 * at + i], odd = turn * from[2 * at + stride + i];
                to[at + i] = even + odd;
                to[at + i + kBlock / 2] = even - odd;
            }
        }
        from.swap(to);
    }
    return from;
}

Spectrum spectrumOf(const std::vector<float>& sound, std::size_t from) {
    Spectrum block(kBlock);
    std::copy_n(sound.begin() + from, std::min<std::size_t>(kBlock, sound.size() - from), block.begin());
    return transformed(block);
}

std::vector<double> runningEnergy(const std::vector<float>& sound) {
    std::vector<double> energy{0};
    for (const double level : sound) energy.push_back(energy.back() + level * level);
    return energy;
}

}  // namespace

Listener::Listener(const Recording& recording, std::string game)
    : sound_(condensed(recording.samples, 2 * Recording::kRate)), game_(std::move(game)) {}

// The greatest normalised cross-correlation.
double Listener::likeness(const std::string& sample) const {
    constexpr double kHiss = 1e6;  // keeps silence from matching
    const std::vector<float> excerpt = excerptOf(game_, sample);
    const Spectrum wanted = spectrumOf(excerpt, 0);
    const double wantedEnergy = runningEnergy(excerpt).back();
    const std::vector<double> energy = runningEnergy(sound_);

    double best = 0;
    for (std::size_t start = 0; start < sound_.size(); start += kBlock - kExcerpt) {
        Spectrum product = spectrumOf(sound_, start);
        for (int i = 0; i < kBlock; ++i) product[i] = std::conj(product[i]) * wanted[i];
        const Spectrum match = transformed(product);
        for (std::size_t at = start; at < start + kBlock - kExcerpt && at + excerpt.size() < sound_.size(); ++at) {
            const double heardEnergy = energy[at + excerpt.size()] - energy[at] + kHiss;
            best = std::max(best, match[at - start].real() / kBlock / std::sqrt(heardEnergy * wantedEnergy));
        }
    }
    return best;
}

bool Listener::heard(const std::string& sample) const { return likeness(sample) > kLeastLikeness; }

}  // namespace test
