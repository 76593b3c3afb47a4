#include "tests/support/media.h"

#include <png.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <unordered_set>

#include "pc/bytes.h"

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

}  // namespace test
