#include "boards/sound/kernel.h"

#include <algorithm>
#include <utility>

#include "boards/sound/synthesizer.h"
#include "pc/bytes.h"

namespace boards::sound {

using namespace reg::sound_kernel;

namespace {

constexpr std::size_t kSampleRequestLength = 28;
constexpr std::uint32_t kLibraryId = 1;
constexpr std::uint32_t kAllChannels = 0xFFFF;
constexpr std::uint32_t kMaxBias = 0x7FFF;

struct Number {
    std::size_t value;
    int groups;
};

Kernel::Bytes encode(std::initializer_list<Number> numbers) {
    Kernel::Bytes bytes;
    for (const auto& [value, groups] : numbers) {
        for (int group = 0; group < groups; ++group) bytes.push_back(value >> group * kGroupBits & kGroupMask);
    }
    return bytes;
}

Kernel::Bytes encodeRecord(std::span<const std::uint8_t> record) {
    Kernel::Bytes bytes;
    for (const std::uint8_t byte : record) {
        bytes.push_back(byte & kGroupMask);
        bytes.push_back(byte >> kGroupBits);
    }
    return bytes;
}

Kernel::Bytes refuse(Refusal reason) { return {Refuse, reason}; }

}  // namespace

// A command runs only when all its arguments have come, so reading cannot pass their end.
class Kernel::Arguments {
public:
    Arguments(std::uint8_t command, std::span<const std::uint8_t> bytes) : command_(command), rest_(bytes) {}

    std::uint8_t command() const { return command_; }
    Bytes rest() const { return {rest_.begin(), rest_.end()}; }

    std::uint8_t byte() { return std::exchange(rest_, rest_.subspan(1)).front(); }

    std::uint32_t number(int groups) {
        std::uint32_t value = 0;
        for (int group = 0; group < groups; ++group) value |= (byte() & kGroupMask) << group * kGroupBits;
        return value;
    }

    template <typename Record>
    Record record() {
        Record bytes;
        for (auto& value : bytes) value = static_cast<std::uint8_t>(number(2));
        return bytes;
    }

private:
    std::uint8_t command_;
    std::span<const std::uint8_t> rest_;
};

std::unique_ptr<Kernel> Kernel::boot(std::span<const std::uint8_t> image) {
    const std::size_t version = kSignature.size();
    if (image.size() < version + 2 || checksum(image) != 0) return nullptr;
    if (!std::ranges::equal(image.first(version), kSignature)) return nullptr;
    return std::make_unique<Kernel>(image[version], image[version + 1]);
}

Kernel::Kernel(std::uint8_t major, std::uint8_t minor)
    : major_(major), minor_(minor), settings_{{GetEmulation, {0}}, {GetChannelMask, encode({{kAllChannels, 3}})},
                                              {GetSynthGate, {1}}, {GetTuning, encode({{0, 2}})},
                                              {GetSynthMode, {0}}, {GetLibraryId, encode({{kLibraryId, 2}})}} {}

const Kernel::Command* Kernel::find(std::uint8_t code) {
    static constexpr Command kCommands[] = {
        {DownloadSample, kSampleRequestLength, &Kernel::downloadSample},
        {DownloadPatch, 2 + 2 * kPatchSize, &Kernel::downloadPatch},
        {DownloadProgram, 1 + 2 * kProgramSize, &Kernel::downloadProgram},
        {UploadHeader, 2, &Kernel::uploadHeader},
        {UploadPatch, 2, &Kernel::uploadPatch},
        {UploadProgram, 1, &Kernel::uploadProgram},
        {GetFirmware, 0, &Kernel::reportFirmware},
        {GetFreeMemory, 0, &Kernel::reportFreeMemory},
        {SecondCard, 0, &Kernel::acknowledge},
        {SetControl, 2, &Kernel::setControl},
        {GetControl, 1, &Kernel::getControl},
        {SetPriority, 2, &Kernel::setPriority},
        {GetPriority, 1, &Kernel::getPriority},
        {SetEmulation, 1, &Kernel::setSetting},
        {GetEmulation, 0, &Kernel::getSetting},
        {SetChannelMask, 3, &Kernel::setSetting},
        {GetChannelMask, 0, &Kernel::getSetting},
        {SetSynthGate, 1, &Kernel::setSetting},
        {GetSynthGate, 0, &Kernel::getSetting},
        {SetTuning, 2, &Kernel::setSetting},
        {GetTuning, 0, &Kernel::getSetting},
        {SetSynthMode, 1, &Kernel::setSetting},
        {GetSynthMode, 0, &Kernel::getSetting},
        {GetLibraryId, 0, &Kernel::getSetting},
    };
    const auto* found = std::ranges::find(kCommands, code, &Command::code);
    return found == std::end(kCommands) ? nullptr : found;
}

// Commands are cut by their length, since a program number may have the command bit set.
Kernel::Bytes Kernel::receive(std::uint8_t byte) {
    if (command_) {
        arguments_.push_back(byte);
    } else {
        command_ = find(byte);
        if (!command_) return byte & kCommandBit ? refuse(NotSupported) : Bytes{};
        arguments_.clear();
    }
    if (arguments_.size() < command_->length) return {};

    const Command& command = *std::exchange(command_, nullptr);
    Arguments in(command.code, arguments_);
    return (this->*command.run)(in);
}

Kernel::Bytes Kernel::downloadSample(Arguments& in) {
    const std::size_t number = in.number(2);
    SampleHeader header{.bytes = in.number(4),
                        .resolution = in.byte(),
                        .start = in.number(4),
                        .loopStart = in.number(4),
                        .loopEnd = in.number(4),
                        .end = in.number(4)};
    const std::uint32_t bias = in.number(3);
    header.frequencyBias = static_cast<std::uint16_t>(bias);
    header.type = static_cast<std::uint16_t>(in.number(2));

    download_.reset();
    if (number >= bank_.samples.size()) return refuse(BadSampleNumber);
    if (header.resolution != Unsigned8 && header.resolution != Signed16) return refuse(BadParameter);
    if (bias > kMaxBias) return refuse(BadSampleRate);
    auto& replaced = bank_.samples[number];
    if (header.bytes > bank_.freeBytes() + (replaced ? replaced->header.bytes : 0)) return refuse(NoSampleMemory);

    replaced.reset();
    download_ = {number, header, {}};
    receiveSampleData({});  // an empty sample is complete already
    return {Acknowledge};
}

void Kernel::receiveSampleData(std::span<const std::uint8_t> data) {
    if (!download_) return;
    auto& [number, header, received] = *download_;
    data = data.first(std::min(data.size(), header.bytes - received.size()));
    received.insert(received.end(), data.begin(), data.end());
    if (received.size() < header.bytes) return;
    bank_.samples[number] = std::make_shared<Sample>(header, received);
    download_.reset();
}

Kernel::Bytes Kernel::downloadPatch(Arguments& in) {
    const std::size_t number = in.number(2);
    if (number >= bank_.patches.size()) return refuse(BadPatchNumber);
    bank_.patches[number] = in.record<SoundBank::Patch>();
    return {Acknowledge};
}

Kernel::Bytes Kernel::downloadProgram(Arguments& in) {
    const std::uint8_t number = in.byte();
    bank_.programs[number] = in.record<SoundBank::Program>();
    return {Acknowledge};
}

Kernel::Bytes Kernel::uploadHeader(Arguments& in) {
    const std::size_t number = in.number(2);
    if (number >= bank_.samples.size() || !bank_.samples[number]) return refuse(BadSampleNumber);
    const SampleHeader& header = bank_.samples[number]->header;
    pc::ByteWriter out;
    for (const auto position : {header.start, header.loopStart, header.loopEnd, header.end}) out.u32(position);
    out.u16(header.frequencyBias);
    out.u16(header.type);
    return encodeRecord(out.bytes());
}

Kernel::Bytes Kernel::uploadPatch(Arguments& in) {
    const std::size_t number = in.number(2);
    if (number >= bank_.patches.size() || !bank_.patches[number]) return refuse(BadPatchNumber);
    return encodeRecord(*bank_.patches[number]);
}

Kernel::Bytes Kernel::uploadProgram(Arguments& in) {
    const auto& program = bank_.programs[in.byte()];
    return program ? encodeRecord(*program) : refuse(BadParameter);
}

Kernel::Bytes Kernel::reportFirmware(Arguments&) {
    return encode({{major_, 1},
                   {minor_, 1},
                   {SoundBank::kPrograms, 2},
                   {SoundBank::kPatches, 2},
                   {SoundBank::kSamples, 2},
                   {Synthesizer::kVoices, 2}});
}

// The memory never fragments, so the largest block is all that is free.
Kernel::Bytes Kernel::reportFreeMemory(Arguments&) {
    const auto samplesOf = [&](std::size_t bits) { return Number{std::size_t{bank_.freeBytes()} * 8 / bits, 4}; };
    return encode({samplesOf(16), samplesOf(16), samplesOf(12), samplesOf(12), samplesOf(8), samplesOf(8)});
}

Kernel::Bytes Kernel::setControl(Arguments& in) {
    const std::size_t control = in.byte();
    if (control >= controls_.size()) return refuse(BadControl);
    controls_[control] = static_cast<std::uint8_t>(in.number(1));
    return {Acknowledge};
}

Kernel::Bytes Kernel::getControl(Arguments& in) {
    const std::size_t control = in.byte();
    return control < controls_.size() ? Bytes{controls_[control]} : refuse(BadControl);
}

Kernel::Bytes Kernel::setPriority(Arguments& in) {
    const std::size_t channel = in.byte();
    if (channel >= priorities_.size()) return refuse(BadChannel);
    priorities_[channel] = static_cast<std::uint8_t>(in.number(1));
    return {Acknowledge};
}

Kernel::Bytes Kernel::getPriority(Arguments& in) {
    const std::size_t channel = in.byte();
    return channel < priorities_.size() ? Bytes{priorities_[channel]} : refuse(BadChannel);
}

Kernel::Bytes Kernel::acknowledge(Arguments&) { return {Acknowledge}; }

// Each setting is read by the command that follows the one that writes it.
Kernel::Bytes Kernel::setSetting(Arguments& in) {
    Bytes value = in.rest();
    if (std::ranges::any_of(value, [](std::uint8_t byte) { return byte & kCommandBit; })) return refuse(BadParameter);
    settings_[in.command() + 1] = std::move(value);
    return {Acknowledge};
}

Kernel::Bytes Kernel::getSetting(Arguments& in) { return settings_[in.command()]; }

}  // namespace boards::sound
