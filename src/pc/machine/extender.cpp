#include "pc/machine/extender.h"

#include <stdexcept>

#include "pc/format.h"
#include "pc/machine/memory_bus.h"

namespace pc {
namespace {

constexpr std::uint32_t kFirstFreeSegment = 0x1840;  // above DOS and the extender
constexpr std::uint32_t kEndSegment = MemoryBus::kRamSize / kParagraphBytes;
constexpr std::uint32_t kFirstSelector = 0x0107, kSelectorStep = 8, kLastSelector = 0xFFFF;

}  // namespace

Claim Extender::install(std::uint8_t number, Service service) {
    if (!services_.emplace(number, std::move(service)).second)
        throw std::logic_error(format("interrupt 0x%X is served already", number));
    return Claim([this, number] { services_.erase(number); });
}

void Extender::call(std::uint8_t number, RealRegisters& registers) {
    if (const auto service = services_.find(number); service != services_.end()) service->second(registers);
}

std::optional<std::uint16_t> Extender::allocateDescriptor() {
    for (std::uint32_t selector = kFirstSelector; selector <= kLastSelector; selector += kSelectorStep)
        if (descriptors_.try_emplace(selector).second) return selector;
    return std::nullopt;
}

Extender::Descriptor* Extender::descriptor(std::uint16_t selector) {
    const auto found = descriptors_.find(selector);
    return found == descriptors_.end() ? nullptr : &found->second;
}

std::optional<DosBlock> Extender::allocate(std::uint32_t paragraphs) {
    std::uint32_t segment = kFirstFreeSegment;
    for (const auto& [start, size] : blocks_) {
        if (start - segment >= paragraphs) break;
        segment = start + size;
    }
    if (paragraphs == 0 || paragraphs > kEndSegment - segment) return std::nullopt;
    const auto selector = allocateDescriptor();
    if (!selector) return std::nullopt;
    blocks_[segment] = paragraphs;
    descriptors_[*selector] = {segment * kParagraphBytes, paragraphs * kParagraphBytes - 1};
    return DosBlock{std::uint16_t(segment), *selector};
}

bool Extender::free(std::uint16_t selector) {
    const Descriptor* block = descriptor(selector);
    return block && blocks_.erase(block->base / kParagraphBytes) != 0 && freeDescriptor(selector);
}

}  // namespace pc
