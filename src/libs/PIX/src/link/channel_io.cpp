#include "link/channel_io.h"

#include "config/config.h"
#include "link/card.h"

using namespace pix;

namespace {

INT32 setControlBits(UINT32 channels, UINT8 bits) {
    return forEachCard(channels, [&](PIXPROCCARD& card) { setControl(card, bits); });
}

INT32 withChannelPage(UINT32 channels, UINT32 address, auto use) {
    if (const INT32 error = PIXI_SetChannelPage(channels, address)) return error;
    PIXI_EnableChannelMemory(channels);
    use(Window(config().procMemAddr));
    return PIXI_DisableChannelMemory(channels);
}

// Calls `move` with the window, the board address and the offset in the block of each halfword.
INT32 walkBlock(UINT32 channels, UINT32 start, UINT32 length, auto move) {
    return withChannelPage(channels, start, [&](Window window) {
        for (UINT32 offset = 0; offset < length; offset += 2) {
            const UINT32 address = (start & ~1u) + offset;
            if (offset != 0 && address % proc::kWindowSize == 0) PIXI_SetChannelPage(channels, address);
            move(window, address, offset);
        }
    });
}

}  // namespace

INT32 PIXI_ResetChannel(UINT32 channel) {
    return forEachCard(channel, [](PIXPROCCARD& card) {
        resetCard(card);
        card.control = proc::EnableFifo;  // reaches the port with the next write
    });
}

INT32 PIXI_ChannelRunA(UINT32 channel) { return setControlBits(channel, proc::RunA); }

INT32 PIXI_ChannelRunB(UINT32 channel) { return setControlBits(channel, proc::RunB); }

INT32 PIXI_SetChannelPage(UINT32 channel, UINT32 address) {
    return forEachCard(channel, [&](PIXPROCCARD& card) { setPage(card, address); });
}

INT32 PIXI_EnableChannelMemory(UINT32 channel) { return setControlBits(channel, proc::MapMemory); }

INT32 PIXI_DisableChannelMemory(UINT32 channel) {
    return forEachCard(channel, [](PIXPROCCARD& card) { clearControl(card, proc::MapMemory); });
}

INT32 PIXI_WriteChannelWord(UINT32 channel, UINT32 address, UINT16 value) {
    return forEachCard(channel, [&](PIXPROCCARD& card) { writeWord(card, address, value); });
}

INT32 PIXI_WriteChannelLong(UINT32 channel, UINT32 address, UINT32 value) {
    return forEachCard(channel, [&](PIXPROCCARD& card) { writeLong(card, address, value); });
}

INT32 PIXI_TransferBlock(UINT32 channel, UINT32 address, const UINT8* p, UINT32 len) {
    return walkBlock(channel, address, len, [&](Window window, UINT32 at, UINT32 offset) {
        window.writeWord(at, p[offset] << 8 | (offset + 1 < len ? p[offset + 1] : 0));
    });
}

UINT16 PIXI_ReadChannelWord(UINT32 channel, UINT32 address) {
    UINT16 value = 0;
    const INT32 error = withChannelPage(channel, address, [&](Window window) { value = window.readWord(address); });
    return error ? error : value;
}

UINT32 PIXI_ReadChannelLong(UINT32 channel, UINT32 address) {
    UINT32 value = 0;
    const INT32 error = withChannelPage(channel, address, [&](Window window) { value = window.readLong(address); });
    return error ? error : value;
}

INT32 PIXI_GetBlock(UINT32 channel, UINT32 address, UINT8* p, UINT32 len) {
    return walkBlock(channel, address, len, [&](Window window, UINT32 at, UINT32 offset) {
        const UINT16 word = window.readWord(at);
        p[offset] = word >> 8;
        if (offset + 1 < len) p[offset + 1] = word;
    });
}

UINT32 PIX_GetChannelStatus(UINT32 channel) {
    UINT32 status = 0;
    forEachCard(active(channel), [&](PIXPROCCARD& card) { status |= PIXI_ReadLong(&card, proc::ChannelStatus); });
    return status;
}

INT32 PIX_GetProcessorStatus() {
    for (const UINT32 index : bitsOf(config().activeChannels)) {
        for (const PIXPROCCARD& card : cardsOf(index)) {
            for (const UINT32 word : {proc::ExceptionA, proc::ExceptionB}) {
                if (const UINT32 exception = PIXI_ReadLong(&card, word)) return exception;
            }
        }
    }
    return 0;
}
