// 2D drawing: figures, bitmaps and text. Each call goes at once to the draw buffer of the selected
// channels. The origin is the top left corner.
#pragma once

#include <string_view>

#include "pc/format.h"
#include "pix_types.h"
#include "registers/kernel.h"

INT32 PIX_SetClippingWindow(INT16 x1, INT16 y1, INT16 x2, INT16 y2);
INT32 PIX_SetPenColor(const PIXCOL* col);
INT32 PIX_SetLinePattern(UINT32 linePattern);

INT32 PIX_DrawPoint(INT16 x1, INT16 y1);
INT32 PIX_DrawLine(INT16 x1, INT16 y1, INT16 x2, INT16 y2);
INT32 PIX_DrawCircle(INT16 x, INT16 y, UINT16 radius);
INT32 PIX_DrawRectangle(INT16 x1, INT16 y1, INT16 x2, INT16 y2);
INT32 PIX_DrawPolyLine(UINT16 noVerts, const INT16 verts[][2]);
INT32 PIX_FillRectangle(INT16 x1, INT16 y1, INT16 x2, INT16 y2);
INT32 PIX_FillCircle(INT16 x, INT16 y, UINT16 radius);
INT32 PIX_FillTrapezoid(INT32 x1, INT32 x2, INT32 dx1, INT32 dx2, INT32 y, UINT16 height);
INT32 PIX_FillTranslucentRectangle(INT16 x1, INT16 y1, INT16 x2, INT16 y2, const PIXCOL* colour);
INT32 PIX_SetPixel(INT16 x, INT16 y, const PIXCOL* col);
INT32 PIX_ReadPixel(INT16 x, INT16 y, PIXCOL* col);  // of the first selected channel

// Bitmaps

inline constexpr UINT16 PIX_BLIT_MASK = reg::kernel::BlitMasked;               // pixels of `maskcolor` are left out
inline constexpr UINT16 PIX_BLIT_TRANSPARENCY = reg::kernel::BlitTransparent;  // blended by `transparency`
inline constexpr UINT16 PIX_BLIT_SCALED = reg::kernel::BlitScaled;            // the library sets it if the sizes differ
inline constexpr UINT16 PIX_BLIT_PERSPECTIVE = reg::kernel::BlitPerspective;  // a world blit sized in scene units
inline constexpr UINT16 PIX_BLIT_TEXTURE = reg::kernel::BlitTextured;
inline constexpr UINT16 PIX_BLIT_MASK_TRANSPARENCY = reg::kernel::BlitMaskedTransparent;
inline constexpr UINT16 PIX_BLIT_COLOUR = reg::kernel::BlitStartColour;  // a 1-bit bitmap in `startcolor`
inline constexpr UINT16 PIX_BLIT_RAMP = reg::kernel::BlitRamp;           // the same, shading into `endcolor`
inline constexpr UINT16 PIX_BLIT_PALETTE = reg::kernel::BlitPalette;     // a 2-bit bitmap in `paletteNumber`

struct PIXBITMAP {
    UINT16 mode;
    INT32 bitmap;   // a bitmap's handle
    INT32 texture;  // a texture's handle
    INT16 srcx, srcy, srcdx, srcdy;
    INT16 dstx, dsty;
    FLOAT32 dstdx, dstdy;
    FLOAT32 dstoffx, dstoffy;  // of a world blit: right and down from its top left corner to the model's position
    PIXCOL maskcolor;
    UINT16 transparency;  // 0 invisible to 255 opaque
    PIXCOL startcolor;
    PIXCOL endcolor;
    UINT8 paletteNumber;
    UINT32 update;
};

INT32 PIX_DrawBitmap(const PIXBITMAP* bitmap);

inline constexpr UINT32 PIX_MAX_PALETTES = reg::kernel::kPalettes;

struct PIX4COLPALETTES {
    PIXCOL palette[PIX_MAX_PALETTES][4];
};

// Sends the palettes whose bits are set.
INT32 PIX_DownloadColourPalettes(UINT32 palettes_to_do, const PIX4COLPALETTES* palettes);

// Sends the one palette of sixteen colours, to every channel.
INT32 PIX_Download16ColourPalette(const PIXCOL colours[16]);

// Animates the star fields.
INT32 PIX_SetTwinkleFrame(UINT8 frame);

// Text

inline constexpr UINT16 PIX_FONT_MASK = reg::kernel::FontMasked;
inline constexpr UINT16 PIX_FONT_TRANSPARENCY = reg::kernel::FontTransparent;
inline constexpr UINT16 PIX_FONT_PEN = reg::kernel::FontPen;
inline constexpr UINT16 PIX_FONT_PAPER = reg::kernel::FontPaper;

struct PIXFONT {
    UINT16 mode;
    INT32 fontmap;  // a font's handle
    PIXCOL maskcolor;
    UINT16 transparency;
    PIXCOL pen;
    PIXCOL paper;
    UINT32 update;
};

INT32 PIXI_PrintText(const PIXFONT* font, UINT16 x, UINT16 y, std::string_view text);

// Draws at most 255 characters.
template <typename... Args>
INT32 PIX_Printf(const PIXFONT* font, UINT16 x, UINT16 y, pc::Format<Args...> format, const Args&... args) {
    return PIXI_PrintText(font, x, y, pc::format(format, args...));
}

// Reading the screen back

// Makes an empty 24-bit Targa file in memory, of *sc_size bytes. The caller releases it with delete[].
UINT8* PIX_AllocBitmap(UINT32* sc_size, UINT32 xsize, UINT32 ysize);

// Fills such a file from an area of the picture on display.
INT32 PIX_GetBitmap(UINT8* buffer, UINT32 xpos, UINT32 ypos, UINT32 xsize, UINT32 ysize, UINT32 chan);
