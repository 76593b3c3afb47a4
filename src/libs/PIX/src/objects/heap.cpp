#include "objects/heap.h"

#include <algorithm>
#include <vector>

#include "errors.h"
#include "link/channel_io.h"
#include "pc/console.h"
#include "pix_objects.h"
#include "registers/processor_card.h"

namespace {

struct PIXMEMBLOCK {
    enum Flags : UINT32 { Free = 1, Used = 2 };

    UINT32 address;
    UINT32 size;
    Flags flags;

    bool isFree() const { return flags == Free; }
};

// In address order and without gaps; two free blocks are never neighbours. Empty until the first open.
std::vector<PIXMEMBLOCK> blocks;

void joinNextIfFree(std::size_t index) {
    if (index + 1 >= blocks.size() || !blocks[index].isFree() || !blocks[index + 1].isFree()) return;
    blocks[index].size += blocks[index + 1].size;
    blocks.erase(blocks.begin() + index + 1);
}

void moveOnBoards(UINT32 from, UINT32 to, UINT32 size) {
    pc::Bytes bytes(size);
    PIXI_GetBlock(PIX_ALL_CHANNELS, from, bytes.data(), size);
    pix::upload(to, bytes);
}

// The listings number the nodes from 1, with 0 for none.
UINT32 nodeNumber(std::size_t index) { return index < blocks.size() ? index + 1 : 0; }

}  // namespace

void pix::resetHeap() {
    using namespace reg::processor_card;
    blocks = {{kHeapStart, kHeapEnd - kHeapStart, PIXMEMBLOCK::Free}};
}

UINT32 PIXI_Malloc(UINT32 size) {
    if (blocks.empty()) pix::abortProgram("PIX Fatal Error ..\n");
    const auto block = std::ranges::find_if(blocks, [&](const PIXMEMBLOCK& b) { return b.isFree() && b.size >= size; });
    if (block == blocks.end() || size == 0) return 0;

    const PIXMEMBLOCK whole = std::exchange(*block, {block->address, size, PIXMEMBLOCK::Used});
    if (whole.size > size) blocks.insert(block + 1, {whole.address + size, whole.size - size, PIXMEMBLOCK::Free});
    return whole.address;
}

VOID PIXI_Free(UINT32 address) {
    const auto block = std::ranges::find(blocks, address, &PIXMEMBLOCK::address);
    if (block == blocks.end()) return;
    block->flags = PIXMEMBLOCK::Free;
    const std::size_t index = block - blocks.begin();
    joinNextIfFree(index);
    if (index > 0) joinNextIfFree(index - 1);
}

void pix::compactHeap(const std::function<void(UINT32, UINT32)>& moved) {
    for (std::size_t index = 0; index + 1 < blocks.size(); ++index) {
        const PIXMEMBLOCK gap = blocks[index];
        const PIXMEMBLOCK object = blocks[index + 1];
        if (!gap.isFree()) continue;
        if (object.isFree()) abortProgram("Fatal Error in PIX Memory Table\n");

        moveOnBoards(object.address, gap.address, object.size);
        blocks[index] = {gap.address, object.size, PIXMEMBLOCK::Used};
        blocks[++index] = {gap.address + object.size, gap.size, PIXMEMBLOCK::Free};
        joinNextIfFree(index);
        moved(object.address, gap.address);
    }
}

UINT32 PIX_GetFreeMemory() {
    UINT32 totalFreeMemory = 0;
    for (const PIXMEMBLOCK& block : blocks) {
        if (block.isFree()) totalFreeMemory += block.size;
    }
    return totalFreeMemory;
}

UINT32 PIX_GetLargestFreeMemoryBlock() {
    UINT32 largest = 0;
    for (const PIXMEMBLOCK& block : blocks) {
        if (block.isFree()) largest = std::max(largest, block.size);
    }
    return largest;
}

VOID PIXI_PrintMemoryList() {
    pc::print("PIX Memory Allocation Table ..\n");
    for (std::size_t index = 0; const PIXMEMBLOCK& block : blocks) {
        pc::print("Address %08lx ...\n", nodeNumber(index));
        pc::print("\tPrev %08lx, Next %08lx\n", nodeNumber(index - 1), nodeNumber(index + 1));
        pc::print("\tAddress : 0x%08lx, Size : 0x%08lx, Flags 0x%08lx\n", block.address, block.size, block.flags);
        ++index;
    }
}

VOID PIXI_PrintFirstBlock() { pc::print("firstBlock : 0x%08lx\n", nodeNumber(0)); }

VOID PIXI_MemoryList() {
    pc::print("0x%08lx", nodeNumber(0));
    for (std::size_t index = 1; index <= blocks.size(); ++index) pc::print("->0x%08lx", nodeNumber(index));
    pc::print("\n");
}
