#include "draw/blit.h"

#include "bits.h"
#include "objects/handles.h"
#include "pc/maths.h"
#include "pix_errors.h"

using namespace pix;

namespace {

constexpr std::size_t kLargePaletteColours = 16;

UINT16 modeOf(const PIXBITMAP& bitmap) {
    const bool scaled = bitmap.srcdx != bitmap.dstdx || bitmap.srcdy != bitmap.dstdy;
    return bitmap.mode | (scaled ? PIX_BLIT_SCALED : 0);
}

}  // namespace

void pix::sendBlitMode(Parameters out, const PIXBITMAP& bitmap) {
    out.words(modeOf(bitmap));
    if (bitmap.mode & PIX_BLIT_MASK) out.longs(rgb(bitmap.maskcolor));
    if (bitmap.mode & PIX_BLIT_COLOUR) out.longs(rgb(bitmap.startcolor));
    if (bitmap.mode & PIX_BLIT_PALETTE) out.longs(bitmap.paletteNumber);
    if (bitmap.mode & PIX_BLIT_RAMP) {  // the two colours' six bytes, packed into a long and a word
        out.longs(rgb(bitmap.startcolor) | rgb(bitmap.endcolor) << 24).words(rgb(bitmap.endcolor) >> 8);
    }
    if (bitmap.mode & PIX_BLIT_TRANSPARENCY) out.words(bitmap.transparency);
}

void pix::sendMaskTransparency(Parameters out, const PIXBITMAP& bitmap) {
    if (bitmap.mode & PIX_BLIT_MASK_TRANSPARENCY) out.longs(rgb(bitmap.maskcolor)).words(bitmap.transparency);
}

void pix::sendBlitSource(Parameters out, const PIXBITMAP& bitmap) {
    out.longs(addressOf(bitmap.bitmap, ObjectType::Bitmap));
    out.words(bitmap.srcx, bitmap.srcy, bitmap.srcdx, bitmap.srcdy, bitmap.dstx, bitmap.dsty);
}

INT32 PIX_DrawBitmap(const PIXBITMAP* bitmap) {
    const Parameters out = send(Opcode::Bitmap).channels();
    sendBlitMode(out, *bitmap);
    sendMaskTransparency(out, *bitmap);
    sendBlitSource(out, *bitmap);
    if (modeOf(*bitmap) & PIX_BLIT_SCALED) out.words(pc::truncate(bitmap->dstdx), pc::truncate(bitmap->dstdy));
    return PIX_OK;
}

INT32 PIX_DownloadColourPalettes(UINT32 palettes_to_do, const PIX4COLPALETTES* palettes) {
    const Parameters out = sendPaced(Opcode::ColourPalettes).channels().longs(palettes_to_do);
    for (const UINT32 index : bitsOf(palettes_to_do)) {
        for (const PIXCOL colour : palettes->palette[index]) out.longs(rgb(colour));
    }
    return PIX_OK;
}

INT32 PIX_Download16ColourPalette(const PIXCOL colours[kLargePaletteColours]) {
    const Parameters out = send(Opcode::SixteenColours);
    for (const PIXCOL colour : std::span(colours, kLargePaletteColours)) out.longs(rgb(colour));
    return PIX_OK;
}

INT32 PIX_SetTwinkleFrame(UINT8 frame) {
    send(Opcode::TwinkleFrame).channels().words(frame);
    return PIX_OK;
}
