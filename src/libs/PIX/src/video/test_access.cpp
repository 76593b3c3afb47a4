// Test access to a standard video card.
#include "pc/ports.h"
#include "pix_errors.h"
#include "pix_hardware.h"

using namespace reg::video_card;

namespace {

struct PalettePorts {
    Port writeAddress, readAddress, data;
};
constexpr PalettePorts kPalettes[] = {
    {PaletteWriteAddress, PaletteReadAddress, PaletteData},  // PIX_RAMDAC_MAIN
    {OverlayWriteAddress, OverlayReadAddress, OverlayData},  // PIX_RAMDAC_OVERLAY
};
constexpr int kPrimaryShifts[] = {0, 8, 16};

VOID PIXI_SelectDevice(PIXVIDEOCARD* videoCard, UINT32 device, UINT32 bank) {
    const UINT8 bankSelect = device >= Hsync0 ? bankBit(device) : 0;
    videoCard->device = (videoCard->device & ~(kDeviceBits | bankSelect)) | device | (bank == 1 ? bankSelect : 0);
    pc::out8(videoCard->ioAddr + ClockPort, TestClock);
    pc::out8(videoCard->ioAddr + DevicePort, videoCard->device);
}

bool isDevice(UINT32 device) { return device <= LineTable; }

// Returns the port at which the entry then shows.
UINT16 selectEntry(PIXVIDEOCARD* card, UINT32 device, UINT32 bank, UINT32 address) {
    PIXI_SelectDevice(card, device, bank);
    pc::out8(card->ioAddr + DpramPage, address / kDpramPageSize);
    return card->ioAddr + DpramData + address % kDpramPageSize;
}

void selectRamdac(PIXVIDEOCARD* card, UINT32 device) {
    PIXI_SelectDevice(card, device, 0);
    pc::out8(card->ioAddr + RamdacCommand, kRamdacTrueColour);
}

}  // namespace

INT32 PIX_WriteVideoDPRAM(PIXVIDEOCARD* videoCard, UINT32 device, UINT32 bank, UINT32 address, UINT8 value) {
    if (isDevice(device)) pc::out8(selectEntry(videoCard, device, bank, address), value);
    return PIX_OK;
}

INT32 PIX_ReadVideoDPRAM(PIXVIDEOCARD* videoCard, UINT32 device, UINT32 bank, UINT32 address, UINT8* value) {
    if (isDevice(device)) *value = pc::in8(selectEntry(videoCard, device, bank, address));
    return PIX_OK;
}

INT32 PIX_WriteVideoRAMDAC(PIXVIDEOCARD* videoCard, UINT32 device, UINT32 palette, UINT8 address, UINT32 value) {
    if (!isDevice(device)) return PIX_OK;
    const UINT32 base = videoCard->ioAddr;
    selectRamdac(videoCard, device);
    if (palette == PIX_RAMDAC_PIXEL_MASK) {
        pc::out8(base + PixelMask, value);
    } else if (palette < std::size(kPalettes)) {
        pc::out8(base + kPalettes[palette].writeAddress, address);
        for (const int shift : kPrimaryShifts) pc::out8(base + kPalettes[palette].data, value >> shift);
    }
    return PIX_OK;
}

INT32 PIX_ReadVideoRAMDAC(PIXVIDEOCARD* videoCard, UINT32 device, UINT32 palette, UINT8 address, UINT32* value) {
    if (!isDevice(device)) return PIX_OK;
    const UINT32 base = videoCard->ioAddr;
    selectRamdac(videoCard, device);
    if (palette == PIX_RAMDAC_PIXEL_MASK) {
        *value = pc::in8(base + PixelMask);
    } else if (palette < std::size(kPalettes)) {
        pc::out8(base + kPalettes[palette].readAddress, address);
        *value = 0;
        for (const int shift : kPrimaryShifts) *value |= pc::in8(base + kPalettes[palette].data) << shift;
    }
    return PIX_OK;
}
