// The piece of DOS memory that every transfer passes through.
#include <algorithm>
#include <optional>

#include "log.h"
#include "qrcdosmem.h"
#include "snd_dma.h"

namespace {

// The controllers count addresses in 16 bits, so a transfer cannot leave its page.
constexpr UINT32 kPageBytes = 0x10000;

struct Workspace {
    UINT32 DMABuffSize = 0;  // of the whole DOS block
    UINT32 DMASeg = 0;
    UINT32 DMASelector = 0;
    UINT32 DMATransferAddress = 0;  // of the part in use
    UINT32 DMATransferSize = 0;
};

std::optional<Workspace> workspace;

void chooseLargerSideOfPage(Workspace& block) {
    const UINT32 start = block.DMASeg * pc::kParagraphBytes;
    const UINT32 below = kPageBytes - start % kPageBytes;
    if (below < block.DMABuffSize / 2) {
        block.DMATransferAddress = start + below;
        block.DMATransferSize = std::min(block.DMABuffSize - below, kPageBytes);
    } else {
        block.DMATransferAddress = start;
        block.DMATransferSize = std::min(block.DMABuffSize, below);
    }
}

void fitToRequest(Workspace& block, UINT32 request) {
    if (request == 0) {
        SND_DebugPrint("Maximum DMA workspace requested\n");
    } else if (request > block.DMATransferSize) {
        SND_DebugPrint("Requested DMA Buffer Larger then avalible workspace\n");
    } else {
        SND_DebugPrint("Allocated requested 0x%x bytes workspace\n\n", request);
        block.DMATransferSize = request;
    }
}

}  // namespace

INT32 SNDI_AllocDosMem(UINT32 size, UINT32* realSeg, UINT32* selector) {
    const auto block = qrc::allocateDosMemory(size);
    if (!block) return SND_ERR_DOS_MEMORY;
    *realSeg = block->segment;
    *selector = block->selector;
    return 0;
}

INT32 SNDI_FreeDosMem(UINT32 size, UINT32 RealModeSeg, UINT32 selector) {
    const pc::DosBlock block{static_cast<UINT16>(RealModeSeg), static_cast<UINT16>(selector)};
    return qrc::freeDosMemory(block, size) ? 0 : SND_ERR_DOS_MEMORY;
}

INT32 SNDI_OpenDMA(UINT32 SizeRequest) {
    SNDI_CloseDMA();
    const UINT32 size = SizeRequest == 0 ? SND_MAX_DMA_ALLOCATION : SizeRequest;
    Workspace block{.DMABuffSize = (size + pc::kParagraphBytes - 1) / pc::kParagraphBytes * pc::kParagraphBytes};
    if (const INT32 error = SNDI_AllocDosMem(block.DMABuffSize, &block.DMASeg, &block.DMASelector)) return error;
    chooseLargerSideOfPage(block);

    SND_DebugPrint("\n---------------- DMA Workspace Alloction -------------------\n\n");
    SND_DebugPrint("real alloc of 0x%x returned Selector 0x%x, Segment 0x%x\n", block.DMABuffSize, block.DMASelector,
                   block.DMASeg);
    fitToRequest(block, SizeRequest);
    SND_DebugPrint("DMA Buffer 0x%02x:0x%08x\n", block.DMASelector, block.DMATransferAddress);
    SND_DebugPrint("DMA Buffer Size 0x%04x (%dk)\n", block.DMATransferSize, block.DMATransferSize / 1024);
    SND_DebugPrint("\n-----------------------------------------------------------\n\n");
    workspace = block;
    return 0;
}

INT32 SNDI_CloseDMA() {
    if (!workspace) return SND_ERR_DMA_CLOSED;
    SNDI_FreeDosMem(workspace->DMABuffSize, workspace->DMASeg, workspace->DMASelector);
    workspace.reset();
    return 0;
}

INT32 SNDI_DMABufferSize() { return workspace ? static_cast<INT32>(workspace->DMATransferSize) : SND_ERR_DMA_CLOSED; }

UINT32 SNDI_DMABuffer() { return workspace ? workspace->DMATransferAddress : 0; }

// The extender maps the first megabyte one to one.
UINT32 SNDI_DMARealBuffer() { return SNDI_DMABuffer(); }
