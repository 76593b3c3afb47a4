#include "link/fifo.h"

#include "config/config.h"
#include "link/card.h"
#include "link/wait.h"

using namespace pix;

VOID PIXI_OutWordBCFIFO(UINT16 value) { pc::out16(config().bcAddr, value); }

VOID PIXI_OutLongBCFIFO(UINT32 value) {
    PIXI_OutWordBCFIFO(value >> 16);
    PIXI_OutWordBCFIFO(value);
}

VOID PIXI_OutFloatBCFIFO(FLOAT32 fvalue) { PIXI_OutLongBCFIFO(std::bit_cast<UINT32>(fvalue)); }

UINT32 PIXI_FIFOStatus(UINT32 channel, UINT32 flag) {
    static constexpr UINT8 kClearWhenTrue[] = {proc::FifoNotFull, proc::FifoBelowHalf, proc::FifoNotEmpty};
    if (flag >= std::size(kClearWhenTrue)) return 0;
    UINT32 found = 0;
    for (const UINT32 index : bitsOf(active(channel))) {
        for (const PIXPROCCARD& card : cardsOf(index)) {
            if (!(readStatus(card) & kClearWhenTrue[flag])) found |= bit(index);
        }
    }
    return found;
}

INT32 PIX_SelectChannels(UINT32 channel) {
    config().currentChannels = channel;
    return PIX_OK;
}

namespace pix {

Parameters Parameters::pens(std::span<const PIXCOL> colours) const {
    for (const PIXCOL colour : colours) longs(rgbWithFlags(colour));
    return *this;
}

Parameters Parameters::channels() const { return longs(config().currentChannels); }

Parameters send(Opcode opcode) { return Parameters().words(static_cast<UINT16>(opcode)); }

// A card that has stopped draining loses words; the next synchronise or its exception word reports it.
void waitForRoom() {
    waitUntil([] { return PIXI_FIFOStatus(PIX_ALL_CHANNELS, PIXI_FIFO_HALF_FULL) == 0; });
}

Parameters sendPaced(Opcode opcode) {
    waitForRoom();
    return send(opcode);
}

}  // namespace pix
