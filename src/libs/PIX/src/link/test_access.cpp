// Test access to a processor card.
#include "link/card.h"
#include "pix_errors.h"
#include "pix_hardware.h"

using namespace pix;

namespace {

// Unlike withPage, this leaves the card unmapped whatever its record says.
void accessAndUnmap(const PIXPROCCARD& card, UINT32 address, auto use) {
    setPage(card, address);
    writePort(card, proc::ControlPort, card.control | proc::MapMemory);
    use(Window(card.memAddr));
    writePort(card, proc::ControlPort, card.control & ~proc::MapMemory);
}

}  // namespace

INT32 PIX_FIFOStatus(const PIXPROCCARD* procCard) { return readStatus(*procCard) & proc::kFifoStatusBits; }

INT32 PIX_WriteFIFO(const PIXPROCCARD* procCard, UINT16 value) {
    if (PIX_FIFOStatus(procCard) == PIX_FIFO_FULL) return PIX_FIFO_FULL;
    pc::out16(procCard->ioAddr + proc::OwnFifo, value);
    return PIX_OK;
}

INT32 PIX_ReadFIFO(const PIXPROCCARD* procCard, UINT16* value) {
    if (PIX_FIFOStatus(procCard) == PIX_FIFO_EMPTY) return PIX_FIFO_EMPTY;
    *value = readWord(*procCard, proc::kFifoRead);
    return PIX_OK;
}

INT32 PIX_WriteBCFIFO(UINT32 ioAddr, UINT16 value) {
    pc::out16(ioAddr, value);
    return PIX_OK;
}

INT32 PIX_ResetFIFO(PIXPROCCARD* procCard) {
    PIX_DisableFIFO(procCard);
    return PIX_EnableFIFO(procCard);
}

INT32 PIX_EnableFIFO(PIXPROCCARD* procCard) {
    setControl(*procCard, proc::EnableFifo);
    return PIX_OK;
}

INT32 PIX_DisableFIFO(PIXPROCCARD* procCard) {
    clearControl(*procCard, proc::EnableFifo);
    return PIX_OK;
}

INT32 PIX_EnableProcPage(PIXPROCCARD* procCard) {
    setControl(*procCard, proc::MapMemory);
    return PIX_OK;
}

INT32 PIX_DisableProcPage(PIXPROCCARD* procCard) {
    clearControl(*procCard, proc::MapMemory);
    return PIX_OK;
}

INT32 PIX_ReadProcMemory(const PIXPROCCARD* procCard, UINT32 address, UINT16* value) {
    accessAndUnmap(*procCard, address, [&](Window window) { *value = window.readWord(address); });
    return PIX_OK;
}

INT32 PIX_WriteProcMemory(const PIXPROCCARD* procCard, UINT32 address, UINT16 value) {
    accessAndUnmap(*procCard, address, [&](Window window) { window.writeWord(address, value); });
    return PIX_OK;
}
