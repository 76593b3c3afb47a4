// Protected-mode interrupt vectors and the interrupt flag. A handler runs, with interrupts off,
// in the middle of whatever access let the time pass; it owes the controller an end-of-interrupt.
#pragma once

#include <cstdint>

namespace pc {

using InterruptHandler = void (*)();

InterruptHandler interruptVector(std::uint8_t number);
void setInterruptVector(std::uint8_t number, InterruptHandler handler);

void disableInterrupts();
void enableInterrupts();  // delivers what has been waiting

// The two 8259 controllers. The slave hangs on the master's line 2, which the BIOS leaves unmasked;
// the bus's own line 2 is served as the master's.
namespace pic {
inline constexpr std::uint16_t kMasterCommand = 0x20, kMasterMask = 0x21;
inline constexpr std::uint16_t kSlaveCommand = 0xA0, kSlaveMask = 0xA1;
inline constexpr std::uint8_t kEndOfInterrupt = 0x20;
inline constexpr int kLinesEach = 8;
inline constexpr std::uint8_t kMasterVectors = 0x08, kSlaveVectors = 0x70;  // those of each chip's line 0

constexpr std::uint8_t vectorOfLine(int line) {
    return line < kLinesEach ? kMasterVectors + line : kSlaveVectors + (line - kLinesEach);
}
}  // namespace pic

}  // namespace pc
