#include "QMT/screen/mirror.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "QMT/frame/libraries.h"
#include "QMT/screen/palette.h"
#include "misc.h"
#include "pix.h"

namespace {

constexpr UINT32 kPlainMode = PIX_HIRES | PIX_32;

bool pixOpen = false;
UINT32 availableChannels = 0;
UINT32 activeChannels = 0;
INT32 pixX = 702, pixY = 576;
INT32 xoff = 0, yoff = 0;
PIXFONT font{};

bool selectMirror() {
    if (!pixOpen || activeChannels == 0) return false;
    PIX_SelectChannels(activeChannels);
    return true;
}

// Whatever the games use, the tests want the plain picture of the site's television standard.
void choosePlainVideoModes() {
    PIXCONFIG config = configOf(PIX_GetConfig);
    for (PIXVIDEOCARD& card : config.videoCard) card.videoMode &= PIX_NTSC | PIX_ROUTE_MASK;
    PIX_UpdateConfig(&config);
}

// A graph that has run off the screen must not wrap round on to it.
INT16 coordinate(INT32 value) {
    using Limits = std::numeric_limits<INT16>;
    return static_cast<INT16>(std::clamp<INT32>(value, Limits::min(), Limits::max()));
}

}  // namespace

INT32 SCR_OpenPIXScreen() {
    choosePlainVideoModes();
    INT32 error = PIX_Open(PIX_VERSION);
    activeChannels = availableChannels = configOf(PIX_GetConfig).validChannels;
    if (availableChannels == 0) return error;
    if (const INT32 result = PIX_InitChannel(availableChannels, kPlainMode); result < 0) return result;

    PIX_SelectChannels(availableChannels);
    font.mode = PIX_FONT_PEN | PIX_FONT_PAPER;
    font.fontmap = PIX_LoadFont(FILE_ConstructName("fonts\\qmtfont.vst"), PIX_FORMAT_VST);
    if (font.fontmap < 0) error = font.fontmap;
    pixOpen = error == 0;

    PIX_SetDrawBuffer(0);
    PIX_SetDisplayBuffer(0);
    PIX_GetResolution(PIX_CHANNEL1, &pixX, &pixY);
    xoff = (pixX - SCR_X) / 2;
    yoff = (pixY - SCR_Y) / 2;
    return error;
}

void SCR_ClosePIXScreen() {
    mirror::clear();
    PIX_Close();
    pixOpen = false;
}

UINT32 SCR_SetPIXChannels(UINT32 channels) { return std::exchange(activeChannels, channels & availableChannels); }

namespace mirror {

void clear() { draw(PIX_FillRectangle, -xoff, -yoff, pixX - xoff, pixY - yoff, ink::kErase); }

void draw(Figure figure, INT32 x1, INT32 y1, INT32 x2, INT32 y2, UINT32 colour) {
    if (!selectMirror()) return;
    PIX_SetPenColor(&pixColour[inkOf(colour)]);
    figure(coordinate(x1 + xoff), coordinate(y1 + yoff), coordinate(x2 + xoff), coordinate(y2 + yoff));
}

void print(INT32 x, INT32 y, UINT32 colour, std::string_view text) {
    if (!selectMirror()) return;
    font.pen = pixColour[inkOf(colour)];
    font.paper = pixColour[paperOf(colour)];
    PIX_Printf(&font, x + xoff, y + yoff, "%s", text);
}

}  // namespace mirror
