// The host's map of the heap in board memory. Every card holds the same objects at the same addresses.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "qrctypes.h"

// First fit. Returns a board address, or 0 if no free block is large enough.
UINT32 PIXI_Malloc(UINT32 size);
VOID PIXI_Free(UINT32 address);

VOID PIXI_PrintMemoryList();
VOID PIXI_PrintFirstBlock();
VOID PIXI_MemoryList();

namespace pix {

void resetHeap();

// Moves the used block after each gap down into it, on the boards too.
void compactHeap(const std::function<void(UINT32 from, UINT32 to)>& moved);

// The next multiple of 4 above the size.
constexpr std::uint64_t paddedSize(std::uint64_t size) { return size / 4 * 4 + 4; }

// A block that is freed again unless something takes it over. False if there was no room.
class BoardBlock {
public:
    explicit BoardBlock(std::uint64_t size) : address_(size <= UINT32_MAX ? PIXI_Malloc(size) : 0) {}
    BoardBlock(BoardBlock&& other) noexcept : address_(other.release()) {}
    ~BoardBlock() { PIXI_Free(address_); }

    explicit operator bool() const { return address_ != 0; }
    UINT32 address() const { return address_; }
    UINT32 release() { return std::exchange(address_, 0); }

private:
    UINT32 address_ = 0;
};

}  // namespace pix
