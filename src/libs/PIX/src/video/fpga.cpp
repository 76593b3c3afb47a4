// Loading the FPGA of a multi-video card from its bit list, a text of numbers and commas.
#include "link/wait.h"
#include "pc/console.h"
#include "pc/file.h"
#include "pc/ports.h"
#include "pc/scan.h"
#include "video/video.h"

using namespace reg::multi_video_card;

namespace {

constexpr UINT32 kAllDataBits = ~0u;

UINT8 status(UINT16 port) { return pc::in8(port) & kFpgaStatusBits; }

void clockIn(UINT16 port, UINT32 data) {
    const UINT8 lines = data << kFpgaDataShift | kFpgaControl;
    pc::out8(port, lines);
    pc::out8(port, lines | kFpgaClock);
    pc::out8(port, lines);
}

INT32 wipe(UINT16 port) {
    pc::in8(port);
    pc::out8(port, 0);
    pc::out8(port, kFpgaControl);
    return pix::waitUntil([&] { return status(port) == AwaitingData; });
}

void sendBitList(UINT16 port, std::string_view list) {
    pc::Scanner scanner(list);
    while (const auto number = scanner.integer()) {
        clockIn(port, *number);
        scanner.literal(",");
    }
    for (UINT32 clock = 0; clock < kFpgaTrailerClocks; ++clock) clockIn(port, kAllDataBits);
}

INT32 reportOutcome(UINT8 outcome) {
    switch (outcome) {
        case Configured: return PIX_OK;
        case ErrorAfterLoad: pc::print("Error after FPGA config\n"); break;
        case AwaitingData: pc::print("Insufficent data in config file\n"); break;
        case ErrorDuringLoad: pc::print("Error during FPGA config\n"); break;
    }
    return PIX_ERR_FPGA_CONFIG;
}

}  // namespace

INT32 PIXI_ConfigFPGA(PIXVIDEOCARD* videoCard) {
    const UINT16 port = videoCard->ioAddr + FpgaPort;
    if (const INT32 error = wipe(port)) return error;
    const auto list = pc::readTextFile(videoCard->configFile);
    if (!list) return PIX_ERR_FPGA_OPEN;
    sendBitList(port, *list);
    const INT32 error = reportOutcome(status(port));
    pc::out8(port, kFpgaControl);
    if (error) return error;

    const INT32 pixelSize = videoCard->videoMode & PIX_PIXEL_SIZE_MASK;
    if (!pix::isPixelSize(pixelSize)) return PIX_ERR_PIXEL_SIZE;
    pix::writePixelSize(*videoCard, pixelSize);
    return PIX_OK;
}
