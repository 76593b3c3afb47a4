// Figures and text.
#include "link/fifo.h"
#include "objects/handles.h"
#include "pc/bytes.h"
#include "pix.h"

using namespace pix;

namespace {

constexpr std::size_t kLongestText = 255;

Parameters draw(Opcode opcode) { return sendPaced(opcode).channels(); }

}  // namespace

INT32 PIX_SetClippingWindow(INT16 x1, INT16 y1, INT16 x2, INT16 y2) {
    draw(Opcode::ClippingWindow).words(x1, y1, x2, y2);
    return PIX_OK;
}

INT32 PIX_SetPenColor(const PIXCOL* col) {
    draw(Opcode::PenColour).longs(rgb(*col));
    return PIX_OK;
}

INT32 PIX_SetLinePattern(UINT32 linePattern) {
    draw(Opcode::LinePattern).longs(linePattern);
    return PIX_OK;
}

INT32 PIX_DrawPoint(INT16 x1, INT16 y1) {
    draw(Opcode::Point).words(x1, y1);
    return PIX_OK;
}

INT32 PIX_DrawLine(INT16 x1, INT16 y1, INT16 x2, INT16 y2) {
    draw(Opcode::Line).words(x1, y1, x2, y2);
    return PIX_OK;
}

INT32 PIX_DrawCircle(INT16 x, INT16 y, UINT16 radius) {
    draw(Opcode::Circle).words(x, y, radius);
    return PIX_OK;
}

INT32 PIX_DrawRectangle(INT16 x1, INT16 y1, INT16 x2, INT16 y2) {
    draw(Opcode::Rectangle).words(x1, y1, x2, y2);
    return PIX_OK;
}

INT32 PIX_FillRectangle(INT16 x1, INT16 y1, INT16 x2, INT16 y2) {
    draw(Opcode::FillRectangle).words(x1, y1, x2, y2);
    return PIX_OK;
}

INT32 PIX_FillCircle(INT16 x, INT16 y, UINT16 radius) {
    draw(Opcode::FillCircle).words(x, y, radius);
    return PIX_OK;
}

INT32 PIX_FillTrapezoid(INT32 x1, INT32 x2, INT32 dx1, INT32 dx2, INT32 y, UINT16 height) {
    draw(Opcode::FillTrapezoid).longs(x1, x2, dx1, dx2, y).words(height);
    return PIX_OK;
}

INT32 PIX_FillTranslucentRectangle(INT16 x1, INT16 y1, INT16 x2, INT16 y2, const PIXCOL* colour) {
    draw(Opcode::TranslucentRectangle).words(x1, y1, x2, y2).longs(rgb(*colour));
    return PIX_OK;
}

INT32 PIX_SetPixel(INT16 x, INT16 y, const PIXCOL* col) {
    draw(Opcode::SetPixel).words(x, y).longs(rgb(*col));
    return PIX_OK;
}

INT32 PIX_DrawPolyLine(UINT16 noVerts, const INT16 verts[][2]) {
    const Parameters out = draw(Opcode::Polyline).words(noVerts);
    for (const auto& [x, y] : std::span(verts, noVerts)) out.words(x, y);
    return PIX_OK;
}

INT32 PIXI_PrintText(const PIXFONT* font, UINT16 x, UINT16 y, std::string_view text) {
    text = text.substr(0, std::min(kLongestText, text.find('\0')));
    const Parameters out = draw(Opcode::Text).longs(addressOf(font->fontmap, ObjectType::Font)).words(font->mode);
    if (font->mode & PIX_FONT_MASK) out.longs(rgb(font->maskcolor));
    if (font->mode & PIX_FONT_TRANSPARENCY) out.words(font->transparency);
    if (font->mode & PIX_FONT_PEN) out.longs(rgb(font->pen));
    if (font->mode & PIX_FONT_PAPER) out.longs(rgb(font->paper));
    out.words(x, y, text.size());

    pc::ByteReader characters(pc::bytesOf(text));  // two a word, the first in the low byte
    while (characters.remaining() >= 2) out.words(characters.u16());
    if (characters.remaining() == 1) out.words(characters.u8());
    return PIX_OK;
}
