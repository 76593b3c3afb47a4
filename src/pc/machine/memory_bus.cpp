#include "pc/machine/memory_bus.h"

#include <algorithm>
#include <stdexcept>

#include "pc/format.h"
#include "pc/machine/port_bus.h"

namespace pc {

std::uint16_t MemoryDevice::read16(std::uint32_t offset) {
    const std::uint8_t low = read8(offset);
    return read8(offset + 1) << 8 | low;
}

void MemoryDevice::write16(std::uint32_t offset, std::uint16_t value) {
    write8(offset, value);
    write8(offset + 1, value >> 8);
}

void MemoryDevice::readBlock(std::uint32_t offset, std::span<std::uint8_t> bytes) {
    for (std::uint8_t& byte : bytes) byte = read8(offset++);
}

void MemoryDevice::writeBlock(std::uint32_t offset, std::span<const std::uint8_t> bytes) {
    for (const std::uint8_t byte : bytes) write8(offset++, byte);
}

void Ram::readBlock(std::uint32_t offset, std::span<std::uint8_t> bytes) {
    std::copy_n(bytes_.begin() + offset, bytes.size(), bytes.begin());
}

void Ram::writeBlock(std::uint32_t offset, std::span<const std::uint8_t> bytes) {
    std::ranges::copy(bytes, bytes_.begin() + offset);
}

MemoryBus::MemoryBus() : pages_(kSize / kPageSize), ramClaim_(claim(0, kRamSize, ram_)) {}

Claim MemoryBus::claim(std::uint32_t address, std::uint32_t size, MemoryDevice& device) {
    if (address % kPageSize != 0 || size % kPageSize != 0 || address > kSize || size > kSize - address)
        throw std::logic_error(format("no window of 0x%X bytes can lie at 0x%X", size, address));
    const auto pages = std::span(pages_).subspan(address / kPageSize, size / kPageSize);
    if (std::ranges::any_of(pages, &Window::device))
        throw std::logic_error(format("the window at 0x%X is not free", address));
    std::ranges::fill(pages, Window{&device, address, address + size});
    return Claim([pages] { std::ranges::fill(pages, Window{}); });
}

const MemoryBus::Window* MemoryBus::windowAt(std::uint32_t address, std::uint32_t size) const {
    if (address >= kSize) return nullptr;
    const Window& window = pages_[address / kPageSize];
    return window.device && size <= window.end - address ? &window : nullptr;
}

std::uint8_t MemoryBus::read8(std::uint32_t address) {
    const Window* window = windowAt(address);
    return window ? window->device->read8(address - window->start) : kFloatingBus;
}

std::uint16_t MemoryBus::read16(std::uint32_t address) {
    if (const Window* window = windowAt(address, 2)) return window->device->read16(address - window->start);
    const std::uint8_t low = read8(address);
    return read8(address + 1) << 8 | low;
}

std::uint32_t MemoryBus::read32(std::uint32_t address) {
    const std::uint16_t low = read16(address);
    return std::uint32_t{read16(address + 2)} << 16 | low;
}

void MemoryBus::write8(std::uint32_t address, std::uint8_t value) {
    if (const Window* window = windowAt(address)) window->device->write8(address - window->start, value);
}

void MemoryBus::write16(std::uint32_t address, std::uint16_t value) {
    if (const Window* window = windowAt(address, 2)) return window->device->write16(address - window->start, value);
    write8(address, value);
    write8(address + 1, value >> 8);
}

void MemoryBus::write32(std::uint32_t address, std::uint32_t value) {
    write16(address, value);
    write16(address + 2, value >> 16);
}

void MemoryBus::readBlock(std::uint32_t address, std::span<std::uint8_t> bytes) {
    if (const Window* window = windowAt(address, bytes.size()))
        return window->device->readBlock(address - window->start, bytes);
    for (std::uint8_t& byte : bytes) byte = read8(address++);
}

void MemoryBus::writeBlock(std::uint32_t address, std::span<const std::uint8_t> bytes) {
    if (const Window* window = windowAt(address, bytes.size()))
        return window->device->writeBlock(address - window->start, bytes);
    for (const std::uint8_t byte : bytes) write8(address++, byte);
}

}  // namespace pc
