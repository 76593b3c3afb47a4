#include "tests/support/media.h"

#include <png.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <complex>
#include <fstream>
#include <numbers>
#include <sstream>
#include <unordered_set>

#include "pc/bytes.h"
#include "tests/support/scratch_folder.h"

namespace test {
namespace {

constexpr double kFullScale = 32768;
constexpr std::size_t kDataSizeOffset = 40;

struct Sample {
    int rate = 0;
    std::vector<double> mono;
};

// A wave file of 8- or 16-bit samples, its channels mixed.
Sample readSample(const std::string& hostPath) {
    std::ostringstream file;
    file << std::ifstream(hostPath, std::ios::binary).rdbuf();
    pc::ByteReader reader(pc::bytesOf(file.view()));
    if (reader.text(4) != "RIFF") throw std::runtime_error(hostPath + " is no wave file");
    reader.skip(4);
    if (reader.text(4) != "WAVE") throw std::runtime_error(hostPath + " is no wave file");
    Sample sample;
    int channels = 0, bits = 0;
    while (reader.ok() && reader.remaining() >= 8) {
        const std::string chunk(reader.text(4));
        const std::uint32_t size = reader.u32();
        if (chunk == "fmt ") {
            pc::ByteReader format(reader.take(size));
            format.skip(2);
            channels = format.u16();
            sample.rate = static_cast<int>(format.u32());
            format.skip(6);
            bits = format.u16();
        } else if (chunk == "data" && channels > 0 && (bits == 8 || bits == 16)) {
            pc::ByteReader data(reader.take(size));
            while (data.remaining() >= std::size_t(channels * bits / 8)) {
                double sum = 0;
                for (int c = 0; c < channels; ++c) sum += bits == 8 ? (data.u8() - 128) * 256.0 : data.i16();
                sample.mono.push_back(sum / channels);
            }
        } else {
            reader.skip(size + (size & 1));
        }
    }
    if (!reader.ok() || sample.mono.empty() || sample.rate <= 0 || Recording::kRate % sample.rate != 0)
        throw std::runtime_error(hostPath + " holds no sample of a rate that divides the recording's");
    return sample;
}

void fourier(std::vector<std::complex<double>>& a, bool inverse) {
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

}  // namespace

pc::Image readScreenshot(const std::string& hostPath) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, hostPath.c_str())) throw std::runtime_error("cannot read " + hostPath);
    png.format = PNG_FORMAT_BGRA;
    pc::Image image(png.width, png.height);
    png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr);
    for (std::uint32_t& pixel : image.pixels) pixel &= 0xFFFFFF;
    return image;
}

int coloursIn(const pc::Image& image) { return std::unordered_set(image.pixels.begin(), image.pixels.end()).size(); }

double shareDiffering(const pc::Image& a, const pc::Image& b) {
    if (a.width != b.width || a.height != b.height) return 1;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) differing += a.pixels[i] != b.pixels[i];
    return double(differing) / a.pixels.size();
}

Recording::Recording(const std::string& hostPath) {
    std::ostringstream file;
    file << std::ifstream(hostPath, std::ios::binary).rdbuf();
    pc::ByteReader reader(pc::bytesOf(file.view()));
    reader.seek(kDataSizeOffset);
    if (reader.u32() != reader.remaining() || !reader.ok())
        throw std::runtime_error(hostPath + " is no whole recording");
    while (reader.remaining() > 0) samples.push_back(reader.i16());
}

double Recording::loudness(double fromSecond, double toSecond) const {
    const std::size_t first = fromSecond * kRate * 2,
                      last = std::min<std::size_t>(toSecond * kRate * 2, samples.size());
    double sum = 0;
    for (std::size_t i = first; i < last; ++i) sum += double(samples[i]) * samples[i];
    return first < last ? std::sqrt(sum / (last - first)) / kFullScale : 0;
}

double Recording::peak() const {
    int highest = 0;
    for (const int sample : samples) highest = std::max(highest, std::abs(sample));
    return highest / kFullScale;
}

std::vector<double> envelope(const std::vector<std::int16_t>& samples, int rate, double fromSecond, int blocks) {
    const auto block = static_cast<std::size_t>(kEnvelopeBlockSeconds * rate) * 2;
    const auto first = static_cast<std::size_t>(fromSecond * rate) * 2;
    std::vector<double> levels;
    for (int b = 0; b < blocks && first + (b + 1) * block <= samples.size(); ++b) {
        double sum = 0;
        for (std::size_t i = first + b * block; i < first + (b + 1) * block; ++i)
            sum += double(samples[i]) * samples[i];
        levels.push_back(std::sqrt(sum / block));
    }
    return levels;
}

double correlation(const std::vector<double>& a, const std::vector<double>& b) {
    const std::size_t n = std::min(a.size(), b.size());
    double meanA = 0, meanB = 0;
    for (std::size_t i = 0; i < n; ++i) meanA += a[i] / n, meanB += b[i] / n;
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < n; ++i) {
        ab += (a[i] - meanA) * (b[i] - meanB);
        aa += (a[i] - meanA) * (a[i] - meanA);
        bb += (b[i] - meanB) * (b[i] - meanB);
    }
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

std::vector<std::int16_t> discTrackStart(const std::string& disc, const std::string& file, double seconds) {
    constexpr int kHeader = 44;
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * kDiscRate) * 2);
    std::ifstream wav(builtPath("discs/" + disc + "/" + file), std::ios::binary);
    wav.seekg(kHeader);
    wav.read(reinterpret_cast<char*>(samples.data()), std::streamsize(samples.size() * 2));
    samples.resize(wav.gcount() / 2);
    return samples;
}

double likeness(const Recording& heard, double heardFrom, const std::vector<std::int16_t>& track, int blocks,
                int lags) {
    const std::vector<double> recorded = envelope(heard.samples, Recording::kRate, heardFrom, blocks);
    double best = -1;
    for (int lag = 0; lag <= lags; ++lag)
        best = std::max(best, correlation(recorded, envelope(track, kDiscRate, lag * kEnvelopeBlockSeconds, blocks)));
    return best;
}

}  // namespace test

namespace test {

SampleHeard findSample(const Recording& heard, const std::string& soundFile, double fromSecond, double seconds) {
    Sample sample = readSample(soundFile);
    if (seconds > 0) sample.mono.resize(std::min(sample.mono.size(), std::size_t(seconds * sample.rate)));
    // What was heard, both channels and as many frames as make one of the sample's mixed into one.
    const std::size_t frames = Recording::kRate / sample.rate;
    std::vector<double> mixed;
    for (std::size_t i = std::size_t(fromSecond * Recording::kRate) * 2; i + frames * 2 <= heard.samples.size();
         i += frames * 2) {
        double sum = 0;
        for (std::size_t k = 0; k < frames * 2; ++k) sum += heard.samples[i + k];
        mixed.push_back(sum / kFullScale);
    }
    // Both are whitened, so that a rumble in one doesn't pass for the rumble of the other.
    const auto whitened = [](std::vector<double> v) {
        for (std::size_t i = v.size(); i-- > 1;) v[i] -= v[i - 1];
        if (!v.empty()) v[0] = 0;
        return v;
    };
    mixed = whitened(std::move(mixed));
    const std::vector<double> own = whitened(sample.mono);
    const std::size_t length = own.size();
    if (mixed.size() < length) return {};
    const std::size_t size = std::bit_ceil(mixed.size() + length);
    std::vector<std::complex<double>> a(size), b(size);
    std::copy(mixed.begin(), mixed.end(), a.begin());
    std::copy(own.begin(), own.end(), b.begin());
    fourier(a, false);
    fourier(b, false);
    for (std::size_t i = 0; i < size; ++i) a[i] *= std::conj(b[i]);
    fourier(a, true);

    double power = 0;
    for (const double v : own) power += v * v;
    std::vector<double> energy(mixed.size() + 1);  // of what was heard, summed up to each point
    for (std::size_t i = 0; i < mixed.size(); ++i) energy[i + 1] = energy[i] + mixed[i] * mixed[i];
    SampleHeard best;
    for (std::size_t at = 0; at + length <= mixed.size(); ++at) {
        const double there = energy[at + length] - energy[at];
        if (there <= 0 || power <= 0) continue;
        const double likeness = a[at].real() / double(size) / std::sqrt(power * there);
        if (likeness > best.likeness) best = {likeness, fromSecond + double(at) / sample.rate};
    }
    return best;
}

}  // namespace test
