// Access to a card's gate-array registers. The interrupt service puts the index back, so an access
// may be interrupted.
#pragma once

#include <exception>

#include "pc/interrupts.h"
#include "pc/ports.h"
#include "qrctypes.h"
#include "registers/sound_card.h"

namespace sndi {

class GateArray {
public:
    explicit GateArray(UINT16 basePort) : basePort_(basePort) {}

    UINT8 selected() const { return pc::in8(basePort_ + reg::sound_card::GateIndex); }
    void select(UINT8 number) const { pc::out8(basePort_ + reg::sound_card::GateIndex, number); }
    void writeSelected(UINT8 value) const { pc::out8(basePort_ + reg::sound_card::GateData, value); }

    UINT8 read(UINT8 number) const {
        select(number);
        return pc::in8(basePort_ + reg::sound_card::GateData);
    }
    void write(UINT8 number, UINT8 value) const {
        select(number);
        writeSelected(value);
    }

private:
    UINT16 basePort_;
};

struct InterruptsOff {
    InterruptsOff() { pc::disableInterrupts(); }
    InterruptsOff(const InterruptsOff&) = delete;
    // Interrupts that have waited run here, and time passes, in which the program may be ended.
    ~InterruptsOff() noexcept(false) {
        if (std::uncaught_exceptions() == 0) pc::enableInterrupts();
    }
};

}  // namespace sndi
