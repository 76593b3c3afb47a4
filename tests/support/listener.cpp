#include "tests/support/listener.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <complex>
#include <fstream>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "pc/bytes.h"
#include "tests/support/scratch_folder.h"

namespace test {
namespace {

// Both the recording and the samples are heard at this rate: every game's samples are at a multiple of it.
constexpr int kRate = 11025;
constexpr double kFullScale = 32768;
constexpr double kLeastLikeness = 0.55;
constexpr double kHiss = 5e-5;  // of full scale: what is quieter counts as this loud, so that silence matches nothing

using Spectrum = std::vector<std::complex<double>>;

// The channels of each frame mixed, `group` frames summed into one, and the bass taken away by keeping only the
// change from one to the next: all sounds have a rumble in common, and it would pass for a match.
std::vector<double> condensed(const std::vector<double>& values, std::size_t group) {
    std::vector<double> sums(values.size() / group);
    for (std::size_t i = 0; i < sums.size() * group; ++i) sums[i / group] += values[i];
    for (std::size_t i = sums.size(); i-- > 1;) sums[i] -= sums[i - 1];
    if (!sums.empty()) sums.front() = 0;
    return sums;
}

// A wave file of 8- or 16-bit samples at a multiple of kRate, as a share of full scale, its channels mixed.
std::vector<double> readSample(const std::string& hostPath) {
    std::ostringstream file;
    file << std::ifstream(hostPath, std::ios::binary).rdbuf();
    pc::ByteReader reader(pc::bytesOf(file.view()));
    if (reader.text(4) != "RIFF") throw std::runtime_error(hostPath + " is no wave file");
    reader.skip(4);
    if (reader.text(4) != "WAVE") throw std::runtime_error(hostPath + " is no wave file");
    int channels = 0, bits = 0, rate = 0;
    std::vector<double> mono;
    while (reader.ok() && reader.remaining() >= 8) {
        const std::string chunk(reader.text(4));
        const std::uint32_t size = reader.u32();
        if (chunk == "fmt ") {
            pc::ByteReader format(reader.take(size));
            format.skip(2);
            channels = format.u16();
            rate = static_cast<int>(format.u32());
            format.skip(6);
            bits = format.u16();
        } else if (chunk == "data" && channels > 0 && (bits == 8 || bits == 16)) {
            pc::ByteReader data(reader.take(size));
            while (data.remaining() >= std::size_t(channels * bits / 8)) {
                double sum = 0;
                for (int c = 0; c < channels; ++c)
                    sum += bits == 8 ? (data.u8() - 128) / 128.0 : data.i16() / kFullScale;
                mono.push_back(sum / channels);
            }
        } else {
            reader.skip(size + (size & 1));
        }
    }
    if (!reader.ok() || mono.empty() || rate < kRate || rate % kRate != 0)
        throw std::runtime_error(hostPath + " holds no sample at a multiple of " + std::to_string(kRate) + " Hz");
    return condensed(mono, rate / kRate);
}

// Fourier's transform in place, of a power of two values; the inverse one unscaled.
void fourier(Spectrum& a, bool inverse) {
    const std::size_t n = a.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const double turn = 2 * std::numbers::pi / double(length) * (inverse ? 1 : -1);
        const std::complex<double> step(std::cos(turn), std::sin(turn));
        for (std::size_t i = 0; i < n; i += length) {
            std::complex<double> w(1);
            for (std::size_t k = 0; k < length / 2; ++k, w *= step) {
                const std::complex<double> u = a[i + k], v = a[i + k + length / 2] * w;
                a[i + k] = u + v;
                a[i + k + length / 2] = u - v;
            }
        }
    }
}

Spectrum spectrumOf(const std::vector<double>& sound, std::size_t from, std::size_t size) {
    Spectrum block(size);
    std::copy_n(sound.begin() + from, std::min(size, sound.size() - from), block.begin());
    fourier(block, false);
    return block;
}

std::vector<double> mixed(const Recording& recording) {
    std::vector<double> values(recording.samples.begin(), recording.samples.end());
    for (double& value : values) value /= kFullScale;
    return values;
}

}  // namespace

Listener::Listener(const Recording& recording, std::string game)
    : sound_(condensed(mixed(recording), 2 * Recording::kRate / kRate)), energy_{0}, game_(std::move(game)) {
    for (const double level : sound_) energy_.push_back(energy_.back() + level * level);
}

// The recording is taken in blocks of four excerpts, each overlapping the next by one.
double Listener::likeness(const std::string& sample, double seconds) const {
    std::vector<double> excerpt = readSample(builtPath("disk/c/" + game_ + "/sounds/" + sample + ".wav"));
    excerpt.resize(std::min(excerpt.size(), std::size_t(seconds * kRate)));
    const std::size_t length = excerpt.size(), block = std::bit_ceil(4 * length), step = block - length;
    double wantedEnergy = 0;
    for (const double level : excerpt) wantedEnergy += level * level;
    if (wantedEnergy <= 0 || sound_.size() < length) return 0;
    const Spectrum wanted = spectrumOf(excerpt, 0, block);
    const double hiss = length * kHiss * kHiss;

    double best = 0;
    for (std::size_t start = 0; start + length <= sound_.size(); start += step) {
        Spectrum match = spectrumOf(sound_, start, block);
        for (std::size_t i = 0; i < block; ++i) match[i] *= std::conj(wanted[i]);
        fourier(match, true);
        for (std::size_t at = start; at < start + step && at + length <= sound_.size(); ++at) {
            const double heardEnergy = std::max(energy_[at + length] - energy_[at], hiss);
            best = std::max(best, match[at - start].real() / double(block) / std::sqrt(heardEnergy * wantedEnergy));
        }
    }
    return best;
}

bool Listener::heard(const std::string& sample) const { return likeness(sample) > kLeastLikeness; }

}  // namespace test
