// The scene as the board monitor reads it, in board memory.
#pragma once

#include "boards/graphics/memory/dram.h"
#include "boards/graphics/render/scene.h"

namespace boards::graphics {

// Room for the two processors' registers, after the tables.
constexpr std::uint32_t kSavedRegisters = reg::processor_card::kKernelTables + 0x40000;

// Writes the tables, and the words of page 0 that point to them.
void publishTables(const Scene& scene, Dram& dram);

}  // namespace boards::graphics
