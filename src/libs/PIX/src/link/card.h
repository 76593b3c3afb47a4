// One processor card: its ports, and its memory through the window that all cards share.
#pragma once

#include <bit>

#include "pc/memory.h"
#include "pc/ports.h"
#include "pix_config.h"
#include "registers/processor_card.h"

// Maps the card, reads, and unmaps it.
UINT32 PIXI_ReadLong(const PIXPROCCARD* procCard, UINT32 addr);

namespace pix {

namespace proc = reg::processor_card;

inline void writePort(const PIXPROCCARD& card, proc::Port port, UINT8 value) { pc::out8(card.ioAddr + port, value); }
inline UINT8 readStatus(const PIXPROCCARD& card) { return pc::in8(card.ioAddr + proc::StatusPort); }

// These two change the port and the record's copy of it.
void setControl(PIXPROCCARD& card, UINT8 bits);
void clearControl(PIXPROCCARD& card, UINT8 bits);

// Halts both processors and turns the FIFO off.
void resetCard(const PIXPROCCARD& card);

void setPage(const PIXPROCCARD& card, UINT32 address);

// The page of board memory that is mapped. It takes board addresses, and rounds them down to the item's size.
class Window {
public:
    explicit Window(UINT32 hostAddress) : base_(hostAddress) {}

    UINT16 readWord(UINT32 address) const { return pc::peek16(locate(address)); }
    UINT32 readLong(UINT32 address) const;
    void writeWord(UINT32 address, UINT16 value) const { pc::poke16(locate(address), value); }
    void writeLong(UINT32 address, UINT32 value) const;
    void writeFloat(UINT32 address, FLOAT32 value) const { writeLong(address, std::bit_cast<UINT32>(value)); }

private:
    UINT32 locate(UINT32 address) const { return base_ + (address % proc::kWindowSize & ~1u); }

    UINT32 base_;
};

// Lends `use` the window on the page of `address`.
void withPage(const PIXPROCCARD& card, UINT32 address, auto use) {
    setPage(card, address);
    writePort(card, proc::ControlPort, card.control | proc::MapMemory);
    use(Window(card.memAddr));
    writePort(card, proc::ControlPort, card.control);
}

UINT16 readWord(const PIXPROCCARD& card, UINT32 address);
void writeWord(const PIXPROCCARD& card, UINT32 address, UINT16 value);
void writeLong(const PIXPROCCARD& card, UINT32 address, UINT32 value);

}  // namespace pix
