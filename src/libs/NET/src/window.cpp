#include "adapter.h"
#include "log.h"
#include "pc/console.h"
#include "pc/dpmi.h"
#include "pc/memory.h"

namespace net {
namespace {

// Below lie the program's memory and the screen, above the BIOS.
constexpr UINT32 kBoardAreaStart = 0xC0000;
constexpr UINT32 kBoardAreaEnd = 0xF0000;

bool placeWindow(UINT16 selector, UINT32 address) {
    const bool amongBoards = address >= kBoardAreaStart && address <= kBoardAreaEnd - kWindowBytes;
    if (!amongBoards || !pc::dpmi::setSegmentBase(selector, address)) {
        pc::print("unable to map start of segment\n");
        return false;
    }
    if (!pc::dpmi::setSegmentLimit(selector, kWindowBytes)) {
        pc::print("unable to map segment limit\n");
        return false;
    }
    return true;
}

}  // namespace

bool mapWindow(Adapter_Struc& adapter) {
    const auto selector = pc::dpmi::allocateDescriptor();
    if (!selector) return false;
    if (!placeWindow(*selector, adapter.ram_base)) {
        pc::dpmi::freeDescriptor(*selector);
        return false;
    }
    adapter.selector = *selector;
    NETI_LogIt("pointer = 0x%x:0x%x\n", adapter.selector, 0);
    NETI_LogIt("mapping memory at 0x%x\n", adapter.ram_base);
    return true;
}

void NETI_FarCopy(UINT32 offset, UINT16 selector, pc::ByteSpan bytes) {
    if (const auto base = pc::dpmi::segmentBase(selector)) pc::pokeBlock(*base + offset, bytes);
}

void readWindow(UINT32 offset, UINT16 selector, std::span<UINT8> bytes) {
    if (const auto base = pc::dpmi::segmentBase(selector)) pc::peekBlock(*base + offset, bytes);
}

}  // namespace net
