// The DOS extender's books: descriptors, DOS memory, and the programs resident in real mode.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "pc/dpmi.h"
#include "pc/machine/claim.h"

namespace pc {

class Extender {
public:
    using Service = std::function<void(RealRegisters&)>;

    struct Descriptor {
        std::uint32_t base = 0;
        std::uint32_t limit = 0;
    };

    // Makes a resident program the server of a software interrupt.
    Claim install(std::uint8_t number, Service service);
    void call(std::uint8_t number, RealRegisters& registers);

    std::optional<std::uint16_t> allocateDescriptor();
    Descriptor* descriptor(std::uint16_t selector);
    bool freeDescriptor(std::uint16_t selector) { return descriptors_.erase(selector) != 0; }

    std::optional<DosBlock> allocate(std::uint32_t paragraphs);
    bool free(std::uint16_t selector);

    std::array<RealPointer, 256> realVectors{};

private:
    std::map<std::uint8_t, Service> services_;
    std::map<std::uint16_t, Descriptor> descriptors_;
    std::map<std::uint32_t, std::uint32_t> blocks_;  // segment to paragraphs
};

}  // namespace pc
