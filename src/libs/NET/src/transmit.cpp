#include <algorithm>

#include "adapter.h"

namespace net {

using namespace reg::ethernet_card;

bool transmit(const Adapter_Struc& adapter, pc::ByteSpan frame, int attempts) {
    constexpr UINT8 kVerdictBits = Transmitted | CarrierLost | FifoUnderrun | LateCollision;
    const CardPorts card = adapter.ports();
    if (!card.waitUntilClear(Cr, Transmit)) return false;
    NETI_FarCopy(0, adapter.selector, frame);

    const UINT32 length = std::max<UINT32>(frame.size(), kShortestFrame);
    for (int attempt = 0; attempt < attempts; ++attempt) {
        card.out(Tpsr, adapter.ram_base / kPageBytes);  // the board's memory repeats, so this is its first page
        card.out(Tbcr0, length);
        card.out(Tbcr1, length >> 8);
        card.out(Cr, NoRemoteDma | Transmit | Start);
        if (!card.waitUntilClear(Cr, Transmit)) return false;
        if ((card.in(Tsr)&kVerdictBits) == Transmitted) return true;
    }
    return false;
}

}  // namespace net
