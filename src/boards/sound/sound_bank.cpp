#include "boards/sound/sound_bank.h"

namespace boards::sound {

namespace kernel = reg::sound_kernel;

std::uint32_t SoundBank::freeBytes() const {
    std::uint32_t bytes = kMemoryBytes;
    for (const auto& sample : samples) {
        if (sample) bytes -= sample->header.bytes;
    }
    return bytes;
}

std::shared_ptr<const Sample> SoundBank::sampleOf(std::uint8_t program) const {
    const auto& layer = programs[program];
    if (!layer) return nullptr;

    const std::size_t patch = ((*layer)[0] & kernel::kPatchHighMask) << 8 | (*layer)[1];
    if (patch >= patches.size() || !patches[patch]) return nullptr;

    const auto number = std::span(*patches[patch]).subspan(kernel::kPatchSampleOffset);
    const std::size_t sample = (number[0] & kernel::kSampleHighMask) << 8 | number[1];
    return sample < samples.size() ? samples[sample] : nullptr;
}

}  // namespace boards::sound
