// The first megabyte, from the boards' side: 640 KB of RAM, and above it the windows that boards claim.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "pc/machine/claim.h"

namespace pc {

// Offsets count from the start of the window, and no access runs past its end. A board needs only
// the byte calls; it overrides the others where width or speed matters.
class MemoryDevice {
public:
    virtual std::uint8_t read8(std::uint32_t offset) = 0;
    virtual void write8(std::uint32_t offset, std::uint8_t value) = 0;
    virtual std::uint16_t read16(std::uint32_t offset);
    virtual void write16(std::uint32_t offset, std::uint16_t value);
    virtual void readBlock(std::uint32_t offset, std::span<std::uint8_t> bytes);
    virtual void writeBlock(std::uint32_t offset, std::span<const std::uint8_t> bytes);

protected:
    ~MemoryDevice() = default;
};

// Plain memory.
class Ram final : public MemoryDevice {
public:
    explicit Ram(std::size_t size) : bytes_(size) {}

    std::uint8_t read8(std::uint32_t offset) override { return bytes_[offset]; }
    void write8(std::uint32_t offset, std::uint8_t value) override { bytes_[offset] = value; }
    void readBlock(std::uint32_t offset, std::span<std::uint8_t> bytes) override;
    void writeBlock(std::uint32_t offset, std::span<const std::uint8_t> bytes) override;

private:
    std::vector<std::uint8_t> bytes_;
};

class MemoryBus {
public:
    static constexpr std::uint32_t kSize = 0x100000;
    static constexpr std::uint32_t kRamSize = 0xA0000;
    static constexpr std::uint32_t kPageSize = 0x800;  // a window begins and ends on one

    MemoryBus();
    MemoryBus(const MemoryBus&) = delete;

    // Throws std::logic_error if part of the window is taken.
    Claim claim(std::uint32_t address, std::uint32_t size, MemoryDevice& device);

    std::uint8_t read8(std::uint32_t address);
    std::uint16_t read16(std::uint32_t address);
    std::uint32_t read32(std::uint32_t address);
    void write8(std::uint32_t address, std::uint8_t value);
    void write16(std::uint32_t address, std::uint16_t value);
    void write32(std::uint32_t address, std::uint32_t value);
    void readBlock(std::uint32_t address, std::span<std::uint8_t> bytes);
    void writeBlock(std::uint32_t address, std::span<const std::uint8_t> bytes);

private:
    struct Window {
        MemoryDevice* device = nullptr;
        std::uint32_t start = 0;
        std::uint32_t end = 0;
    };

    const Window* windowAt(std::uint32_t address, std::uint32_t size = 1) const;

    std::vector<Window> pages_;
    Ram ram_{kRamSize};
    Claim ramClaim_;
};

}  // namespace pc
