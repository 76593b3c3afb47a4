// The Ethernet card's ports, by their offsets from its base port.
#pragma once

#include "pc/ports.h"
#include "qrctypes.h"
#include "registers/ethernet_card.h"

namespace net {

// Writes the port and says so in the log.
void NET_outp(UINT16 port, UINT8 value);

struct CardPorts {
    UINT16 base;

    UINT8 in(UINT16 offset) const { return pc::in8(base + offset); }
    void out(UINT16 offset, UINT8 value) const { NET_outp(base + offset, value); }

    // False if the card stays busy far longer than anything it does can take.
    bool waitUntilClear(UINT16 offset, UINT8 busyBit) const;
};

}  // namespace net
