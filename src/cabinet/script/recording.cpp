#include "cabinet/script/recording.h"

#include "pc/bytes.h"
#include "registers/wave_file.h"

namespace cabinet {
namespace {

constexpr std::uint16_t kChannels = 2, kSampleBits = 16;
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
    reg::wave_file::writeHeader(header, kChannels, AudioPath::kSampleRate, kSampleBits, dataBytes_);
    file_.seekp(0) << pc::charactersOf(header.bytes());
}

bool Recording::finish() {
    listening_ = {};
    writeHeader();
    return file_.flush().good();
}

}  // namespace cabinet
