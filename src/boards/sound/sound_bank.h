// What the host has downloaded: programs, which name patches, which name samples.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "boards/sound/sample.h"
#include "registers/sound_kernel.h"

namespace boards::sound {

struct SoundBank {
    static constexpr std::uint32_t kMemoryBytes = 8 << 20;
    static constexpr std::size_t kSamples = 512;
    static constexpr std::size_t kPatches = 512;
    static constexpr std::size_t kPrograms = 256;

    using Patch = std::array<std::uint8_t, reg::sound_kernel::kPatchSize>;
    using Program = std::array<std::uint8_t, reg::sound_kernel::kProgramSize>;

    std::uint32_t freeBytes() const;

    // The sample of the program's first layer; null if any link to it is missing.
    std::shared_ptr<const Sample> sampleOf(std::uint8_t program) const;

    std::array<std::shared_ptr<const Sample>, kSamples> samples;
    std::array<std::optional<Patch>, kPatches> patches;
    std::array<std::optional<Program>, kPrograms> programs;
};

}  // namespace boards::sound
