#include "QMT/boards/inventory/fields.h"
#include "QMT/boards/inventory/inventory.h"
#include "QMT/boards/key_hints.h"
#include "QMT/boards/stepping.h"
#include "QMT/frame/libraries.h"
#include "QMT/frame/qmt_key.h"
#include "QMT/frame/values.h"
#include "pc/text.h"
#include "pix_config.h"

namespace {

using pc::format;

constexpr INT32 kStereoRoute = 0x40;  // no video card offers it

constexpr MAPTEXT mapVideoSync[] = {
    {PIX_PAL, "PAL"},
    {PIX_WIDEPAL, "Wide PAL"},
    {PIX_NONPAL, "Non-Interlaced PAL"},
    {PIX_WIDENONPAL, "Wide Non-Interlaced PAL"},
    {PIX_NTSC, "NTSC"},
    {PIX_WIDENTSC, "WIDENTSC"},
    {PIX_NONNTSC, "Non-Interleaced NTSC"},
    {PIX_WIDENONNTSC, "Wide Non-Interlaced NTSC"},
    {PIX_LCDPAL, "LCDPAL"},
    {PIX_LCDNTSC, "LCDNTSC"},
};
constexpr MAPTEXT mapVideoRoute[] = {{PIX_MONO, "Mono"}, {PIX_DUAL, "Dual"}, {kStereoRoute, "Stereo"}};
constexpr MAPTEXT mapPixelSize[] = {{PIX_32, "32"}, {PIX_16, "16"}};
constexpr MAPTEXT mapResolution[] = {{PIX_HIRES, "hires"}, {PIX_MIDRES, "midres"}, {PIX_LORES, "lores"}};

constexpr CHAR kUpText[] = {kUpGlyph, '\0'};
constexpr CHAR kDownText[] = {kDownGlyph, '\0'};

constexpr KeyHint kHints[] = {
    {64, 416, "PgUp", "Previous channel"},
    {64, 432, "PgDn", "Next channel"},
    {320, 416, kUpText, "Previous processor card"},
    {320, 432, kDownText, "Next processor card"},
};

void displayLibrary(const PIXCONFIG& config) {
    drawFields(kFieldX, kLibraryY, 168,
               {{"Binary path", std::string(pc::textOf(config.binPath))},
                {"Active channels", format("%08lx", config.activeChannels)},
                {"Current channels", format("%08lx", config.currentChannels)},
                {"Broadcast IO address", format("0x%lx", config.bcAddr)},
                {"Memory address", format("0x%lx", config.procMemAddr)},
                {"Memory size", format("0x%lx", config.procMemSize)}});
}

void displayChannel(INT32 x, INT32 y, INT32 number, const PIXCHANNEL& channel) {
    drawFields(x, y, 160,
               {{"Channel", format("%-4ld   ", number)},
                {"Num of processors", format("%-4ld   ", channel.noProc)},
                {"Video bus", format("%-4ld   ", channel.videoBus)},
                {"Flags", format("%08lx   ", channel.flags)}});
}

void displayVideoCard(INT32 x, INT32 y, const PIXVIDEOCARD* card) {
    if (!card) return SCR_FillRectangle(x, y, SCR_X - 1, y + 79, ink::kErase);
    drawFields(x, y, 96,
               {{"Video card", ""},
                {"Video sync", getText(card->videoMode & PIX_SYNC_MASK, mapVideoSync)},
                {"Video route", getText(card->videoMode & PIX_ROUTE_MASK, mapVideoRoute)},
                {"Pixel size", getText(card->videoMode & PIX_PIXEL_SIZE_MASK, mapPixelSize)},
                {"Resolution", getText(card->videoMode & PIX_RESOLUTION_MASK, mapResolution)}});
    drawFields(x + 240, y, 176,
               {{"IO address", format("0x%lx   ", card->ioAddr)},
                {"Bus A Channel", format("0x%lx   ", card->busAChannel)},
                {"Bus B Channel", format("0x%lx   ", card->busBChannel)},
                {"Flags", card->flags & PIX_DECLARED ? "Active    " : "Not active"}});
}

void displayProcessorCard(INT32 x, INT32 y, INT32 number, const PIXPROCCARD& card) {
    drawFields(x, y, 120,
               {{"Processor card", format("%-2ld ", number)},
                {"IO address", format("0x%lx   ", card.ioAddr)},
                {"Memory address", format("0x%-8lx", card.memAddr)},
                {"Channel", format("0x%08lx   ", card.channel)},
                {"Flags", card.flags ? "TRUE " : "FALSE"},
                {"Top line", format("%-6ld   ", card.topLine)},
                {"Bottom line", format("%-6ld   ", card.bottomLine)},
                {"Control", format("%-6ld   ", card.control)}});
}

}  // namespace

void graphicsHardware() {
    setupHardwareScreen("GRAPHICS HARDWARE");
    displayKeys(kHints);
    const PIXCONFIG config = configOf(PIX_GetConfig);
    displayLibrary(config);

    INT32 channelIndex = 0, processor = 0;
    for (QrcKeyCode key = NO_KEY; key != ESC; key = awaitKey()) {
        if (key == PGUP || key == PGDN) channelIndex = stepWithin(channelIndex, key, PIX_MAX_CHANNELS);
        if (key == UP_ARROW || key == DOWN_ARROW) processor = stepWithin(processor, key, PIX_MAX_PROC_CARDS);
        const PIXCHANNEL& channel = config.channel[channelIndex];
        displayChannel(kFieldX, kCardY, channelIndex + 1, channel);
        displayVideoCard(kFieldX, 320, channel.videoCard);
        displayProcessorCard(344, kCardY, processor + 1, channel.procCard[processor]);
    }
}
