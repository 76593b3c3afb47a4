// Thrown where the kernel cannot go on. It stops the card, and the host reads the number in its exception words.
#pragma once

#include "registers/processor_card.h"

namespace boards::graphics {

struct ProcessorException {
    reg::processor_card::Exception number;
    std::uint32_t culprit;  // the address, opcode or index at fault
};

// For data in board memory, which a program may have damaged.
inline void requireIntact(bool intact, std::uint32_t address) {
    if (!intact) throw ProcessorException{reg::processor_card::DataAccess, address};
}

}  // namespace boards::graphics
