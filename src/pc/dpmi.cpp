#include "pc/dpmi.h"

#include "pc/machine/machine.h"

namespace pc::dpmi {
namespace {

// Programs take their own memory from the host, so the pod's extended memory never runs down.
constexpr std::uint32_t kFreeExtendedMemory = 7 * 1024 * 1024;

Extender& extender() { return spend(cost::kDosCall).extender; }

}  // namespace

std::optional<std::uint16_t> allocateDescriptor() { return extender().allocateDescriptor(); }
bool freeDescriptor(std::uint16_t selector) { return extender().freeDescriptor(selector); }

std::optional<std::uint32_t> segmentBase(std::uint16_t selector) {
    const auto* descriptor = extender().descriptor(selector);
    return descriptor ? std::optional(descriptor->base) : std::nullopt;
}

bool setSegmentBase(std::uint16_t selector, std::uint32_t base) {
    auto* descriptor = extender().descriptor(selector);
    if (descriptor) descriptor->base = base;
    return descriptor != nullptr;
}

bool setSegmentLimit(std::uint16_t selector, std::uint32_t limit) {
    auto* descriptor = extender().descriptor(selector);
    if (descriptor) descriptor->limit = limit;
    return descriptor != nullptr;
}

std::optional<DosBlock> allocateDosMemory(std::uint32_t paragraphs) { return extender().allocate(paragraphs); }
bool freeDosMemory(std::uint16_t selector) { return extender().free(selector); }

RealPointer realVector(std::uint8_t number) { return extender().realVectors[number]; }
void setRealVector(std::uint8_t number, RealPointer handler) { extender().realVectors[number] = handler; }

std::uint32_t largestFreeBlock() { return kFreeExtendedMemory; }

// Nothing is ever paged out, so locking only checks that the region exists.
bool lockRegion(std::uint32_t address, std::uint32_t size) { return std::uint64_t{address} + size <= MemoryBus::kSize; }
bool unlockRegion(std::uint32_t address, std::uint32_t size) { return lockRegion(address, size); }

void realInterrupt(std::uint8_t number, RealRegisters& registers) { extender().call(number, registers); }

}  // namespace pc::dpmi
