// The WAV file (.wav) of sounds and audio tracks, and the header of the kind that the pod writes. Little-endian.
//
//   file     "RIFF", long size of all that follows, "WAVE"; then chunks
//   chunk    4 characters of id, long length L, L bytes, and a 0 byte when L is odd
//   "fmt "   halfword kPcm, halfword channels, long frames a second, long bytes a second,
//            halfword bytes a frame, halfword bits a sample
//   "data"   the frames, channels interleaved; 8-bit samples are unsigned, 16-bit ones signed
#pragma once

#include <cstddef>
#include <cstdint>

#include "pc/bytes.h"

namespace reg::wave_file {

constexpr std::uint16_t kPcm = 1;  // the format tag of plain samples, the only format played
constexpr std::size_t kIdSize = 4;
constexpr std::size_t kRiffHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::uint32_t kFormatSize = 16;  // of a PCM "fmt " chunk
// The header written: the RIFF header, the format and the data chunk's header.
constexpr std::size_t kHeaderSize = kRiffHeaderSize + kChunkHeaderSize + kFormatSize + kChunkHeaderSize;

// The header for `dataBytes` of PCM data, which the caller writes next, with the pad byte when they are odd.
// It stands here, on pc::ByteWriter, so that the cabinet and the kit write the layout above from one place.
inline void writeHeader(pc::ByteWriter& out, std::uint16_t channels, std::uint32_t rate, std::uint16_t sampleBits,
                        std::uint32_t dataBytes) {
    const auto frameBytes = static_cast<std::uint16_t>(channels * sampleBits / 8);
    out.text("RIFF", kIdSize).u32(kHeaderSize - kChunkHeaderSize + dataBytes + dataBytes % 2).text("WAVE", kIdSize);
    out.text("fmt ", kIdSize).u32(kFormatSize).u16(kPcm).u16(channels);
    out.u32(rate).u32(rate * frameBytes).u16(frameBytes).u16(sampleBits);
    out.text("data", kIdSize).u32(dataBytes);
}

}  // namespace reg::wave_file
