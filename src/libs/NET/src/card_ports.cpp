#include "card_ports.h"

#include "log.h"

namespace net {

void NET_outp(UINT16 port, UINT8 value) {
    NETI_LogIt("Outp - Port: 0x%03x  Value 0x%02x\n", port, value);
    pc::out8(port, value);
}

bool CardPorts::waitUntilClear(UINT16 offset, UINT8 busyBit) const {
    constexpr int kMostPolls = 20'000;  // 20 ms; the longest frame takes 1.2 ms
    for (int poll = 0; poll < kMostPolls; ++poll) {
        if (!(in(offset)&busyBit)) return true;
    }
    return false;
}

}  // namespace net
