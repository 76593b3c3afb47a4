// The PC as the boards, the cabinet and the tests see it. Programs and libraries include nothing of
// this folder: they reach the machine through the plain functions one folder up.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "pc/machine/clock.h"
#include "pc/machine/dma_controller.h"
#include "pc/machine/drives.h"
#include "pc/machine/extender.h"
#include "pc/machine/interrupt_controller.h"
#include "pc/machine/keyboard.h"
#include "pc/machine/memory_bus.h"
#include "pc/machine/port_bus.h"
#include "pc/machine/vga.h"

namespace pc {

// What each kind of access takes. No poll is free, so every busy wait gets somewhere.
namespace cost {
inline constexpr Duration kPort = 1us;
inline constexpr Duration kWindow = 500ns;
inline constexpr Duration kBlockByte = 100ns;
inline constexpr Duration kClockReading = 20us;
inline constexpr Duration kDosCall = 50us;
inline constexpr Duration kKeyboardPoll = 100us;
inline constexpr Duration kPixel = 50ns;
}  // namespace cost

class Machine {
public:
    static constexpr std::int64_t kFixedCalendarStart = 802'519'200;  // Wednesday 7 June 1995, 10:00

    // From now until it is destroyed, this is the machine that programs run on.
    Machine();
    Machine(const Machine&) = delete;
    ~Machine();

    void setEnvironment(std::string_view name, std::string_view value);

    Clock clock;
    PortBus ports;
    MemoryBus memory;
    InterruptController interrupts{ports, clock};
    DmaController dma{ports, memory};
    Extender extender;
    Keyboard keyboard;
    Vga vga{memory};
    Drives drives;

    std::function<void(std::string_view)> onConsoleOutput;
    std::map<std::string, std::string> environment;  // names in capitals
    std::int64_t calendarStart = kFixedCalendarStart;
    std::uint32_t randomState = 1;

private:
    Ram rom_{MemoryBus::kPageSize};
    Claim romClaim_;
    Machine* previous_;

    friend Machine& machine();
    static Machine& makeLasting();
    static inline constinit Machine* newest_ = nullptr;
};

// The newest machine. If there is none, as before main, one is made that lasts for good.
inline Machine& machine() { return Machine::newest_ ? *Machine::newest_ : Machine::makeLasting(); }

// The same, once an access of the given cost has taken its time.
inline Machine& spend(Duration cost) {
    Machine& pc = machine();
    pc.clock.spend(cost);
    return pc;
}

}  // namespace pc
