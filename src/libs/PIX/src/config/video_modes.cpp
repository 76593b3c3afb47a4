// The names of the video modes, and what a channel's mode says about its picture.
#include "config/config.h"
#include "pc/console.h"

namespace {

struct PIXVIDEOMODE {
    std::string_view token;
    INT32 code;
};

// A mode's name is one of these followed by a pixel size.
constexpr PIXVIDEOMODE videoModeTable[] = {
    {"PAL_MONO", PIX_PAL | PIX_MONO},
    {"PAL_DUAL", PIX_PAL | PIX_DUAL},
    {"WIDEPAL_MONO", PIX_WIDEPAL | PIX_MONO},
    {"WIDEPAL_DUAL", PIX_WIDEPAL | PIX_DUAL},
    {"NONPAL_MONO", PIX_NONPAL | PIX_MONO},
    {"NONPAL_DUAL", PIX_NONPAL | PIX_DUAL},
    {"WIDENONPAL_MONO", PIX_WIDENONPAL | PIX_MONO},
    {"WIDENONPAL_DUAL", PIX_WIDENONPAL | PIX_DUAL},
    {"NTSC_MONO", PIX_NTSC | PIX_MONO},
    {"NTSC_DUAL", PIX_NTSC | PIX_DUAL},
    {"WIDENTSC_MONO", PIX_WIDENTSC | PIX_MONO},
    {"WIDENTSC_DUAL", PIX_WIDENTSC | PIX_DUAL},
    {"NONNTSC_MONO", PIX_NONNTSC | PIX_MONO},
    {"NONNTSC_DUAL", PIX_NONNTSC | PIX_DUAL},
    {"WIDENONNTSC_MONO", PIX_WIDENONNTSC | PIX_MONO},
    {"WIDENONNTSC_DUAL", PIX_WIDENONNTSC | PIX_DUAL},
    {"LCDPAL_MONO", PIX_LCDPAL | PIX_MONO},
    {"LCDPAL_DUAL", PIX_LCDPAL | PIX_DUAL},
    {"LCDNTSC_MONO", PIX_LCDNTSC | PIX_MONO},
    {"LCDNTSC_DUAL", PIX_LCDNTSC | PIX_DUAL},
    {"MULTI", PIX_MULTI_KESSURO},
    {"MULTI_PAL", PIX_MULTI_PAL},
    {"MULTI_NTSC", PIX_MULTI_NTSC},
};
constexpr PIXVIDEOMODE kPixelSizes[] = {{"_32", PIX_32}, {"_16", PIX_16}};

constexpr PIXVIDEOMODE kStandardNames[] = {
    {"PIX_PAL", PIX_PAL},
    {"PIX_WIDEPAL", PIX_WIDEPAL},
    {"PIX_NONPAL", PIX_NONPAL},
    {"PIX_WIDENONPAL", PIX_WIDENONPAL},
    {"PIX_NTSC", PIX_NTSC},
    {"PIX_WIDENTSC", PIX_WIDENTSC},
    {"PIX_NONNTSC", PIX_NONNTSC},
    {"PIX_WIDENONNTSC", PIX_WIDENONNTSC},
    {"PIX_LCDPAL", PIX_LCDPAL},
    {"PIX_LCDNTSC", PIX_LCDNTSC},
    {"PIX_MULTI_PAL", PIX_MULTI_PAL},
    {"PIX_MULTI_KESSURO", PIX_MULTI_KESSURO},
    {"PIX_MULTI_NTSC", PIX_MULTI_NTSC},
};

void printStandard(INT32 standard, UINT32 channelIndex) {
    for (const PIXVIDEOMODE& name : kStandardNames) {
        if (name.code == standard) return pc::print("%s\n", name.token);
    }
    pc::print("Unknown Standard 0x%04lx, %d\n", standard, channelIndex);
}

const PIXVIDEOCARD* firstVideoCard(UINT32 channels) {
    return channels ? pix::config().channel[std::countr_zero(channels)].videoCard : nullptr;
}

}  // namespace

INT32 PIXI_TestMode(std::string_view token) {
    for (const PIXVIDEOMODE& size : kPixelSizes) {
        if (!token.ends_with(size.token)) continue;
        for (const PIXVIDEOMODE& mode : videoModeTable) {
            if (mode.token == token.substr(0, token.size() - size.token.size())) return mode.code | size.code;
        }
    }
    return PIX_ERR_CONFIG_TOKEN;
}

INT32 PIX_GetResolution(UINT32 channel, INT32* width, INT32* height) {
    if (!pix::declared(channel)) return PIX_ERR_NO_CHANNEL;
    const UINT32 index = std::countr_zero(pix::declared(channel));
    const PIXCHANNEL& first = pix::config().channel[index];
    if (!first.videoCard) return PIX_ERR_CONFIG_CHANNEL;

    const INT32 standard = first.videoCard->videoMode & PIX_SYNC_MASK;
    reg::video_mode::PictureSize size;
    if (pix::hasAll(PIX_RESOLUTION_MASK, first.resolution)) {
        size = reg::video_mode::pictureSize(standard | first.resolution);
    }
    *width = size.width;
    *height = size.height;
    if (size.width != 0) return first.resolution;
    printStandard(standard, index);
    return PIX_ERR_RESOLUTION;
}

INT32 PIX_GetVideoStandard(UINT32 channel) {
    const PIXVIDEOCARD* card = firstVideoCard(channel);
    return card ? card->videoMode & PIX_NTSC : PIX_ERR_VIDEO_MODE;
}

INT32 PIX_GetPixelSize(UINT32 channel) {
    const PIXVIDEOCARD* card = firstVideoCard(channel);
    return card ? card->videoMode & PIX_PIXEL_SIZE_MASK : PIX_ERR_PIXEL_SIZE;
}
