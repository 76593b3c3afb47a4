#include "QMT/screen/screen.h"

#include <algorithm>
#include <optional>

#include "QMT/frame/seconds.h"
#include "QMT/screen/mirror.h"
#include "QMT/screen/palette.h"
#include "pc/graphics.h"
#include "pc/video.h"
#include "pix.h"

namespace {

namespace graphics = pc::graphics;

constexpr int kSheetColumns = 32, kSheetRows = 4;
constexpr int kPaletteShift = 2;  // a palette register has six bits

struct TimedMessage {
    INT32 x, y, width;
    FLOAT64 endTime;
};

std::optional<pc::VideoMode> modeToRestore;
graphics::Picture glyphSheet;
std::optional<TimedMessage> message;

INT32 widthOf(std::string_view text) { return SCR_CharX * static_cast<INT32>(text.size()); }

INT32 leftEdge(INT32 x, std::string_view text) {
    if (x >= 0) return x;
    return (x == kCentred ? SCR_X / 2 : -x) - widthOf(text) / 2;
}

graphics::Picture captureGlyphs() {
    for (int code = 0; code < kSheetColumns * kSheetRows; ++code) {
        const std::string character(1, static_cast<char>(code));
        graphics::text(code % kSheetColumns * SCR_CharX, code / kSheetColumns * SCR_CharY, character, ink::kText);
    }
    return graphics::getImage(0, 0, kSheetColumns * SCR_CharX - 1, kSheetRows * SCR_CharY - 1);
}

graphics::Picture glyph(UINT8 character, UINT32 colour) {
    const int left = character % kSheetColumns * SCR_CharX;
    const int top = character / kSheetColumns % kSheetRows * SCR_CharY;
    graphics::Picture cell{SCR_CharX, SCR_CharY, {}};
    for (int y = top; y < top + SCR_CharY; ++y) {
        for (int x = left; x < left + SCR_CharX; ++x)
            cell.pixels.push_back(glyphSheet.pixels[y * glyphSheet.width + x] ? inkOf(colour) : paperOf(colour));
    }
    return cell;
}

}  // namespace

void SCR_OpenVGAScreen() {
    if (!modeToRestore) modeToRestore = pc::bios::videoMode();
    pc::bios::setVideoMode(pc::VideoMode::Graphics640x480);
    glyphSheet = captureGlyphs();
    for (int number = 0; const PIXCOL& colour : pixColour) {
        graphics::setPalette(number++, colour.red >> kPaletteShift, colour.green >> kPaletteShift,
                             colour.blue >> kPaletteShift);
    }
}

void SCR_CloseVGAScreen() {
    if (modeToRestore) pc::bios::setVideoMode(*modeToRestore);
    modeToRestore.reset();
}

void SCR_ClearScreen() {
    message.reset();
    graphics::clear();
    mirror::clear();
}

void SCR_Line(INT32 x1, INT32 y1, INT32 x2, INT32 y2, UINT32 colour) {
    graphics::line(x1, y1, x2, y2, inkOf(colour));
    mirror::draw(PIX_DrawLine, x1, y1, x2, y2, colour);
}

void SCR_ThickLine(INT32 x1, INT32 y1, INT32 x2, INT32 y2, UINT32 colour) {
    for (const INT32 dy : {0, 1}) {
        for (const INT32 dx : {0, 1}) SCR_Line(x1 + dx, y1 + dy, x2 + dx, y2 + dy, colour);
    }
}

void SCR_Rectangle(INT32 x1, INT32 y1, INT32 x2, INT32 y2, UINT32 colour) {
    graphics::rectangle(x1, y1, x2, y2, inkOf(colour));
    mirror::draw(PIX_DrawRectangle, x1, y1, x2, y2, colour);
}

void SCR_FillRectangle(INT32 x1, INT32 y1, INT32 x2, INT32 y2, UINT32 colour) {
    graphics::fillRectangle(x1, y1, x2, y2, inkOf(colour));
    mirror::draw(PIX_FillRectangle, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), colour);
}

void SCRI_Print(INT32 x, INT32 y, UINT32 colour, std::string_view text) {
    if (text.empty()) return;
    EXP_PrintAt(x, y, colour, "%s", text);
    mirror::print(leftEdge(x, text), y, colour, text);
}

void SCRI_PrintFromSheet(INT32 x, INT32 y, UINT32 colour, std::string_view text) {
    if (text.empty() || glyphSheet.pixels.empty()) return;
    for (INT32 left = leftEdge(x, text); const char character : text) {
        graphics::putImage(left, y, glyph(character, colour));
        left += SCR_CharX;
    }
    mirror::print(leftEdge(x, text), y, colour, text);
}

void SCRI_PostMessage(INT32 x, INT32 y, UINT32 colour, FLOAT32 seconds, std::string_view text) {
    SCR_ClearMessages();
    if (text.empty()) return;
    SCRI_Print(x, y, colour, text);
    message = {leftEdge(x, text), y, widthOf(text), processSeconds() + seconds};
}

void SCR_ClearMessages() {
    if (!message) return;
    SCR_FillRectangle(message->x, message->y, message->x + message->width - 1, message->y + SCR_CharY - 1, ink::kErase);
    message.reset();
}

void SCR_UpdateMessages() {
    if (message && processSeconds() > message->endTime) SCR_ClearMessages();
}
