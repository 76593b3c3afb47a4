// The host file behind one track of a disc.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "boards/audio/line.h"
#include "registers/mscdex.h"

namespace boards::cd {

inline constexpr std::uint32_t kSamplesPerFrame = audio::kSampleRate / reg::mscdex::kFramesPerSecond;

struct TrackFile {
    // Nothing if the file is missing, empty, or for audio not a PCM WAV file.
    static std::optional<TrackFile> openData(const std::string& path);
    static std::optional<TrackFile> openAudio(const std::string& path);

    bool isAudio() const { return rate != 0; }
    std::uint64_t frames() const;

    std::string path;
    std::uint64_t offset = 0;  // of the first sector or sample
    std::uint64_t bytes = 0;
    std::uint32_t rate = 0;  // 0 for data
    std::uint32_t channels = 0;
    std::uint32_t sampleBytes = 0;
};

// Reads tracks piece by piece, so that a disc costs no memory and a play starts without a stall.
class TrackReader {
public:
    // Whatever lies beyond the track's end is zero.
    bool readSector(const TrackFile& track, std::uint32_t sector, std::span<std::uint8_t> out);

    // Fills frames `from` to `to` of the block, starting `first` samples of 44.1 kHz into the track.
    void readAudio(const TrackFile& track, std::uint64_t first, audio::Block& out, std::size_t from, std::size_t to);

private:
    std::span<const std::uint8_t> fetch(const TrackFile& track, std::uint64_t position, std::size_t count);

    std::string path_;
    std::uint64_t cachePosition_ = 0;
    std::vector<std::uint8_t> cache_;
    std::vector<float> padded_;
};

}  // namespace boards::cd
