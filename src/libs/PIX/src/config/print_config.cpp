#include "config/config.h"
#include "pc/console.h"

namespace {

std::string modeLabel(INT32 mode) {
    const INT32 standard = mode & PIX_SYNC_MASK;
    const bool multi = mode & PIX_MULTI;
    const INT32 otherBits = multi ? PIX_16 : PIX_16 | PIX_DUAL;
    if (reg::video_mode::pictureSize(standard | PIX_MIDRES).width == 0 || mode & ~(PIX_SYNC_MASK | otherBits)) {
        return pc::format("Unknown video mode (0x%08lx).", mode);
    }

    const CHAR* system = standard == PIX_MULTI_KESSURO ? "Kessuro Spec" : mode & PIX_NTSC ? "NTSC" : "PAL";
    const int depth = mode & PIX_16 ? 16 : 32;
    if (multi) return pc::format("Multi-Video %s %d Bit Channel", system, depth);

    std::string label;
    if (mode & PIX_LCD) label += "LCD ";
    if (mode & PIX_WIDE) label += "Wide ";
    if (mode & (PIX_LCD | PIX_NONINTERLACED)) label += "Non-interlaced ";
    if (mode & PIX_DUAL) return label + pc::format("%s DUAL %d Bit Channels", system, depth);
    return label + pc::format("%s MONO %d Bit Channel", system, depth);
}

const CHAR* resolutionName(UINT32 resolution) {
    return resolution == PIX_HIRES ? "HIRES" : resolution == PIX_MIDRES ? "MIDRES" : "LORES";
}

void printVideoCard(const PIXVIDEOCARD& card, UINT32 bus) {
    pc::print("  Video Card Type   : %s Video Card\n", card.type == PIX_MULTI_CARD ? "Multi" : "Standard");
    pc::print("  Video Card ioAddr : 0x%lx\n", card.ioAddr);
    pc::print("  Video Card Mode   : (0x%08lx) %s\n", card.videoMode, modeLabel(card.videoMode));
    pc::print("           videoBus : Pixel Bus %c\n\n", 'A' + bus);
}

void printProcCard(const PIXPROCCARD& card) {
    pc::print("  Processor Card ioAddr : 0x%lx\n", card.ioAddr);
    pc::print("                     id : 0x%lx\n", card.id);
    pc::print("               topRatio : %f\n", card.topRatio);
    pc::print("            bottomRatio : %f\n", card.bottomRatio);
    pc::print("           nearGeometry : %f\n", card.nearGeometry);
    pc::print("            farGeometry : %f\n\n", card.farGeometry);
}

void printChannel(UINT32 index) {
    const PIXCHANNEL& channel = pix::config().channel[index];
    pc::print("---- Channel %2ld -----------------------------\n\n", index + 1);
    pc::print("  Resolution :  %s\n\n", resolutionName(channel.resolution));
    if (channel.videoCard) printVideoCard(*channel.videoCard, channel.videoBus);
    pc::print("  Number of Processor cards : %ld\n\n", channel.noProc);
    for (const PIXPROCCARD& card : pix::cardsOf(index)) printProcCard(card);
    pc::print("\n");
}

}  // namespace

VOID PIXI_PrintConfig() {
    const PIXCONFIG& config = pix::config();
    pc::print("\n----- PIX CONFIGURATION ------------------------\n\n");
    pc::print("Version (int)    : %ld\n", config.version);
    pc::print("Version (string) : %s\n\n", config.versionString);
    pc::print("Debug : %s\n\n", config.debug ? "ON" : "OFF");
    pc::print("Code Path : %s\n\n", config.binPath);
    pc::print("Broadcast FIFO Addr : 0x%lx\n\n", config.bcAddr);
    pc::print("Processor Memory Addr : 0x%lx\n\n", config.procMemAddr);
    for (const UINT32 index : pix::bitsOf(config.validChannels)) printChannel(index);
    pc::print("----------------------------------------------\n\n");
}
