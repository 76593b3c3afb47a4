#include "cabinet/script/recording.h"

#include "pc/bytes.h"

namespace cabinet {
namespace {

constexpr std::uint16_t kPcm = 1, kChannels = 2, kSampleBits = 16;
constexpr std::uint16_t kFrameBytes = kChannels * kSampleBits / 8;
constexpr std::uint32_t kFormatChunkBytes = 16;
constexpr std::uint32_t kHeaderBytesAfterSize = 36;
constexpr std::uint32_t kMostDataBytes = 0xFFFF0000;  // all that the format can count: nearly seven hours

static_assert(std::endian::native == std::endian::little, "samples are written as they lie in memory");

}  // namespace

Recording::Recording(AudioPath& audio, AudioOutput output, std::string hostPath)
    : path_(std::move(hostPath)),
      file_(path_, std::ios::binary),
      listening_(audio.listen(output, [this](auto samples) { append(samples); })) {
    writeHeader();
}

void Recording::append(std::span<const std::int16_t> samples) {
    if (dataBytes_ > kMostDataBytes) return;
    file_.write(reinterpret_cast<const char*>(samples.data()), samples.size_bytes());
    dataBytes_ += samples.size_bytes();
}

void Recording::writeHeader() {
    pc::ByteWriter header;
    header.text("RIFF", 4).u32(kHeaderBytesAfterSize + dataBytes_).text("WAVE", 4);
    header.text("fmt ", 4).u32(kFormatChunkBytes).u16(kPcm).u16(kChannels);
    header.u32(AudioPath::kSampleRate).u32(AudioPath::kSampleRate * kFrameBytes).u16(kFrameBytes).u16(kSampleBits);
    header.text("data", 4).u32(dataBytes_);
    file_.seekp(0) << pc::charactersOf(header.bytes());
}

bool Recording::finish() {
    listening_ = {};
    writeHeader();
    return file_.flush().good();
}

}  // namespace cabinet
