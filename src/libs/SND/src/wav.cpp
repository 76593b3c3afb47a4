// The header of a WAV file.

#include <optional>
#include <string>

#include "pc/console.h"
#include "pc/file.h"
#include "registers/wave_file.h"
#include "snd.h"

namespace {

using reg::wave_file::kChunkHeaderSize;
using reg::wave_file::kIdSize;

constexpr UINT16 kHighestFormatTag = reg::wave_file::kPcm;
constexpr UINT16 kMostChannels = 2;

struct CHUNK {
    std::string chkID;
    UINT32 chkSize;
};

std::optional<pc::Bytes> readExactly(pc::File& file, std::size_t count) {
    pc::Bytes bytes(count);
    if (file.read(bytes) != count) return std::nullopt;
    return bytes;
}

std::optional<CHUNK> readChunk(pc::File& file) {
    const auto bytes = readExactly(file, kChunkHeaderSize);
    if (!bytes) return std::nullopt;
    pc::ByteReader in(*bytes);
    return CHUNK{std::string(in.text(kIdSize)), in.u32()};
}

std::optional<WAVEFMT> readFormat(pc::File& file) {
    static_assert(sizeof(WAVEFMT) == 16);
    const auto bytes = readExactly(file, sizeof(WAVEFMT));
    if (!bytes) {
        pc::print("File read error");
        return std::nullopt;
    }
    pc::ByteReader in(*bytes);
    const WAVEFMT format{in.u16(), in.u16(), in.u32(), in.u32(), in.u16(), in.u16()};
    if (format.formatTag > kHighestFormatTag || format.nChannels > kMostChannels) return std::nullopt;
    return format;
}

// Leaves the file at the first byte of the data.
std::optional<SOUND_REC> findData(pc::File& file, std::int64_t end) {
    std::optional<WAVEFMT> format;
    for (std::int64_t position = file.position(); position < end && file.seek(position);) {
        const auto chunk = readChunk(file);
        if (!chunk) break;
        if (chunk->chkID == "data") return format ? std::optional(SOUND_REC{*format, chunk->chkSize}) : std::nullopt;
        if (chunk->chkID == "fmt ") {
            format = readFormat(file);
            if (!format) break;
        }
        position += kChunkHeaderSize + chunk->chkSize + chunk->chkSize % 2;
    }
    return std::nullopt;
}

}  // namespace

INT32 SND_LoadHeader(const CHAR* filename, SOUND_REC* soundInfo, UINT32* DataOffset) {
    pc::File file(filename, pc::Access::Read);
    if (!file) {
        pc::print("could not find %s\n", filename);
        return SND_ERR_FILE_OPEN;
    }
    const auto riff = readChunk(file);
    if (!riff) return SND_ERR_FILE_HEADER;
    const auto form = readExactly(file, kIdSize);
    if (riff->chkID != "RIFF" || !form || pc::charactersOf(*form) != "WAVE") return SND_ERR_FILE_TYPE;

    const auto sound = findData(file, kChunkHeaderSize + riff->chkSize);
    if (!sound) return SND_ERR_FILE_TYPE;
    *soundInfo = *sound;
    *DataOffset = static_cast<UINT32>(file.position());
    return 0;
}

INT32 SND_DisplaySampleInfo(const SOUND_REC* soundInfo) {
    const WAVEFMT& format = soundInfo->waveFmt;
    pc::print("\n-- Sample Information --\n\n");
    pc::print("Size            : %d\n", soundInfo->size);
    pc::print("Format Tag      : %d\n", format.formatTag);
    pc::print("Channels        : %d\n", format.nChannels);
    pc::print("Samples per Sec : %d\n", format.nSamplesPerSec);
    pc::print("Bytes pre sec\t: %d\n", format.nAvgBytesPerSec);
    pc::print("Num Block Align\t: %d\n", format.nBlockAlign);
    pc::print("Bits Per Sample : %d\n\n", format.nBitsPerSample);
    return 0;
}
