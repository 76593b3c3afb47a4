#include "pc/interrupts.h"

#include "pc/machine/machine.h"

namespace pc {

InterruptHandler interruptVector(std::uint8_t number) { return machine().interrupts.vectors[number]; }
void setInterruptVector(std::uint8_t number, InterruptHandler handler) {
    machine().interrupts.vectors[number] = handler;
}

void disableInterrupts() { machine().interrupts.setEnabled(false); }

void enableInterrupts() {
    machine().interrupts.setEnabled(true);
    spend(cost::kPort);
}

}  // namespace pc
