#include "video/dpram.h"

#include <algorithm>

#include "pc/console.h"
#include "pc/ports.h"

using namespace reg::video_card;

namespace {

UINT8 deviceOf(PixDpramTable table) { return Hsync0 + static_cast<UINT8>(table); }

void changeDevice(UINT32 videoBase, UINT8 clear, UINT8 set) {
    pc::out8(videoBase + DevicePort, (pc::in8(videoBase + DevicePort) & ~clear) | set);
}

// Calls `move` with each entry's index and the port at which it then shows.
void walkTable(UINT32 videoBase, PixDpramTable table, auto move) {
    changeDevice(videoBase, kDeviceBits, deviceOf(table));
    for (UINT32 entry = 0; entry < kDpramSize; ++entry) {
        if (entry % kDpramPageSize == 0) pc::out8(videoBase + DpramPage, entry / kDpramPageSize);
        move(entry, videoBase + DpramData + entry % kDpramPageSize);
    }
}

}  // namespace

PIXDPRAM PIXI_FormatTable(PIXSYNCLIST data) {
    constexpr int kLast = kDpramSize - 1;
    PIXDPRAM table{};
    for (const PIXSYNCRUN& run : data) {
        for (const int limit : {run.start, run.end}) {
            if (limit > kLast) pc::print("VideoSync structure error ... %ld\n", limit);
        }
        for (int entry = run.start; entry <= std::min<int>(run.end, kLast); ++entry) table[entry] |= 1 << run.bit;
    }
    return table;
}

VOID PIXI_WriteRam(UINT32 videoBase, const PIXDPRAM& setup, PixDpramTable type) {
    walkTable(videoBase, type, [&](UINT32 entry, UINT16 port) { pc::out8(port, setup[entry]); });
}

PIXDPRAM PIXI_ReadRam(UINT32 videoBase, PixDpramTable type) {
    PIXDPRAM table;
    walkTable(videoBase, type, [&](UINT32 entry, UINT16 port) { table[entry] = pc::in8(port); });
    return table;
}

VOID PIXI_SelectDPRAMDevice(UINT32 videoBase, PixDpramTable type, INT16 bank) {
    const UINT8 device = deviceOf(type);
    changeDevice(videoBase, kDeviceBits | bankBit(device), device | (bank ? bankBit(device) : 0));
}

VOID PIXI_EnableDPRAMDevice(UINT32 videoBase, PixDpramTable type, INT16 bank) {
    PIXI_SelectDPRAMDevice(videoBase, type, !bank);
}

VOID PIXI_SwapDPRAMDevice(UINT32 videoBase, PixDpramTable type) {
    pc::out8(videoBase + DevicePort, pc::in8(videoBase + DevicePort) ^ bankBit(deviceOf(type)));
}
