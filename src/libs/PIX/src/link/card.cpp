#include "link/card.h"

UINT32 PIXI_ReadLong(const PIXPROCCARD* procCard, UINT32 addr) {
    UINT32 value = 0;
    pix::withPage(*procCard, addr, [&](pix::Window window) { value = window.readLong(addr); });
    return value;
}

namespace pix {

void setControl(PIXPROCCARD& card, UINT8 bits) {
    card.control |= bits;
    writePort(card, proc::ControlPort, card.control);
}

void clearControl(PIXPROCCARD& card, UINT8 bits) {
    card.control &= ~bits;
    writePort(card, proc::ControlPort, card.control);
}

void resetCard(const PIXPROCCARD& card) {
    writePort(card, proc::ControlPort, 0);
    writePort(card, proc::ResetA, 1);
    writePort(card, proc::ResetB, 1);
}

void setPage(const PIXPROCCARD& card, UINT32 address) {
    writePort(card, proc::PageLow, address >> 16);
    writePort(card, proc::PageHigh, address >> 24);
}

UINT32 Window::readLong(UINT32 address) const {
    const UINT32 high = readWord(address & ~3u);
    return high << 16 | readWord(address | 2u);
}

void Window::writeLong(UINT32 address, UINT32 value) const {
    writeWord(address & ~3u, value >> 16);
    writeWord(address | 2u, value);
}

UINT16 readWord(const PIXPROCCARD& card, UINT32 address) {
    UINT16 value = 0;
    withPage(card, address, [&](Window window) { value = window.readWord(address); });
    return value;
}

void writeWord(const PIXPROCCARD& card, UINT32 address, UINT16 value) {
    withPage(card, address, [&](Window window) { window.writeWord(address, value); });
}

void writeLong(const PIXPROCCARD& card, UINT32 address, UINT32 value) {
    withPage(card, address, [&](Window window) { window.writeLong(address, value); });
}

}  // namespace pix
