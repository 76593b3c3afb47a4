#include "tests/support/media.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <unordered_set>

#include "pc/bytes.h"
#include "tests/support/scratch_folder.h"

namespace test {
namespace {

constexpr double kFullScale = 32768;
constexpr std::size_t kDataSizeOffset = 40;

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
