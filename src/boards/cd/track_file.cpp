#include "boards/cd/track_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "boards/audio/interpolation.h"
#include "boards/audio/pcm.h"
#include "pc/bytes.h"
#include "registers/mscdex.h"
#include "registers/wave_file.h"

namespace boards::cd {
namespace {

using reg::mscdex::kFramesPerSecond;
using reg::mscdex::kSectorSize;
using reg::wave_file::kChunkHeaderSize;
using reg::wave_file::kFormatSize;
using reg::wave_file::kIdSize;
using reg::wave_file::kRiffHeaderSize;

constexpr std::size_t kCacheBytes = 64 << 10;
constexpr std::uint32_t kMaxRate = 192'000;

std::uint64_t divideUp(std::uint64_t value, std::uint64_t unit) { return (value + unit - 1) / unit; }

std::uint64_t sizeOf(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return error ? 0 : size;
}

pc::Bytes readAt(const std::string& path, std::uint64_t position, std::size_t count) {
    std::ifstream file(path, std::ios::binary);
    pc::Bytes bytes(count);
    file.seekg(static_cast<std::streamoff>(position));
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
    bytes.resize(file.gcount());
    return bytes;
}

bool readFormat(pc::ByteReader& in, TrackFile& track) {
    const std::uint16_t tag = in.u16();
    track.channels = in.u16();
    track.rate = in.u32();
    in.skip(sizeof(std::uint32_t) + sizeof(std::uint16_t));  // bytes a second and a frame, which follow from the rest
    const std::uint16_t bits = in.u16();
    track.sampleBytes = bits / 8;
    return in.ok() && tag == reg::wave_file::kPcm && (bits == 8 || bits == 16) &&
           (track.channels == 1 || track.channels == 2) && track.rate > 0 && track.rate <= kMaxRate;
}

}  // namespace

std::optional<TrackFile> TrackFile::openData(const std::string& path) {
    const std::uint64_t size = sizeOf(path);
    if (size == 0) return std::nullopt;
    return TrackFile{.path = path, .bytes = size};
}

std::optional<TrackFile> TrackFile::openAudio(const std::string& path) {
    const pc::Bytes header = readAt(path, 0, kRiffHeaderSize);
    if (!pc::charactersOf(header).starts_with("RIFF") || !pc::charactersOf(header).ends_with("WAVE")) return {};

    TrackFile track{.path = path};
    const std::uint64_t size = sizeOf(path);
    for (std::uint64_t position = kRiffHeaderSize; position + kChunkHeaderSize <= size;) {
        const pc::Bytes chunk = readAt(path, position, kChunkHeaderSize + kFormatSize);
        pc::ByteReader in(chunk);
        const std::string_view id = in.text(kIdSize);
        const std::uint64_t length = in.u32();
        position += kChunkHeaderSize;
        if (id == "fmt " && !readFormat(in, track)) break;
        if (id == "data") {
            track.offset = position;
            track.bytes = std::min(length, size - position);
            if (track.isAudio() && track.frames() > 0) return track;
            break;
        }
        position += length + length % 2;
    }
    return std::nullopt;
}

std::uint64_t TrackFile::frames() const {
    if (!isAudio()) return divideUp(bytes, kSectorSize);
    return divideUp(bytes / (channels * sampleBytes) * kFramesPerSecond, rate);
}

// The track's bytes from `position`: `count` of them, or as many as it has.
std::span<const std::uint8_t> TrackReader::fetch(const TrackFile& track, std::uint64_t position, std::size_t count) {
    if (position >= track.bytes) return {};
    count = std::min(count, track.bytes - position);
    position += track.offset;
    if (track.path != path_ || position < cachePosition_ || position + count > cachePosition_ + cache_.size()) {
        path_ = track.path;
        cachePosition_ = position;
        cache_ = readAt(path_, position, kCacheBytes);
    }
    const auto rest = std::span(cache_).subspan(position - cachePosition_);
    return rest.first(std::min(count, rest.size()));
}

bool TrackReader::readSector(const TrackFile& track, std::uint32_t sector, std::span<std::uint8_t> out) {
    const auto bytes = fetch(track, std::uint64_t{sector} * kSectorSize, out.size());
    std::fill(std::ranges::copy(bytes, out.begin()).out, out.end(), 0);
    return !bytes.empty();
}

void TrackReader::readAudio(const TrackFile& track, std::uint64_t first, audio::Block& out, std::size_t from,
                            std::size_t to) {
    const std::uint64_t nearest = first * track.rate / audio::kSampleRate;
    const audio::Position phase = first * track.rate % audio::kSampleRate * audio::kOneSample / audio::kSampleRate;
    const audio::Position step = track.rate * audio::kOneSample / audio::kSampleRate;
    padded_.resize(audio::kSamplesBefore + (phase + step * (to - from)) / audio::kOneSample + 1 + audio::kSamplesAfter);

    const std::size_t before = std::min(nearest, audio::kSamplesBefore);  // fewer at the very start
    const std::size_t stride = track.channels * track.sampleBytes;
    const auto known = std::span(padded_).subspan(audio::kSamplesBefore - before);
    const auto bytes = fetch(track, (nearest - before) * stride, known.size() * stride);

    for (const auto side : audio::kSides) {
        const std::size_t offset = side % track.channels * track.sampleBytes;
        std::ranges::fill(padded_, 0.0F);
        for (std::size_t i = 0; i < bytes.size() / stride; ++i) {
            known[i] = audio::decodePcm(bytes.subspan(i * stride + offset, track.sampleBytes));
        }
        for (std::size_t frame = from; frame < to; ++frame) {
            out[side][frame] = audio::interpolate(padded_.data(), phase + step * (frame - from));
        }
    }
}

}  // namespace boards::cd
