// Memory below one megabyte, locked in place, for what real-mode drivers and the DMA controllers must reach.
#pragma once

#include <optional>

#include "pc/console.h"
#include "pc/dpmi.h"
#include "qrctypes.h"

namespace qrc {

// A block that cannot be locked is reported, and used all the same.
inline std::optional<pc::DosBlock> allocateDosMemory(UINT32 size) {
    const auto block = pc::dpmi::allocateDosMemory((size + pc::kParagraphBytes - 1) / pc::kParagraphBytes);
    if (block && !pc::dpmi::lockRegion(block->linear(), size)) pc::print("Unable to lock region");
    return block;
}

inline bool freeDosMemory(pc::DosBlock block, UINT32 size) {
    if (!pc::dpmi::freeDosMemory(block.selector)) return false;
    if (!pc::dpmi::unlockRegion(block.linear(), size)) pc::print("Unable to unlock region");
    return true;
}

}  // namespace qrc
