#include "txt.h"

#include "page.h"
#include "pc/memory.h"
#include "pc/video.h"

namespace {

constexpr std::size_t kLongestText = 255;
constexpr UINT32 kBytesPerCell = 2;
constexpr UINT8 kBlank = 0;
constexpr UINT16 kBlockCursor = 0x0008;  // from scan line 0 to 8

UINT8 currentAttribute = TXT_Attr(TXT_WHITE);
UINT32 nextCell = 0;

bool onPage(UINT32 column, UINT32 row) { return column < TXT_COLUMNS && row < TXT_ROWS; }

UINT32 addressOf(UINT32 column, UINT32 row) {
    return pc::kTextMemoryAddress + (row * TXT_COLUMNS + column) * kBytesPerCell;
}

}  // namespace

UINT8 txt::characterAt(UINT32 column, UINT32 row) {
    return onPage(column, row) ? pc::peek8(addressOf(column, row)) : kBlank;
}

void txt::putCharacter(UINT32 column, UINT32 row, UINT8 character) {
    if (onPage(column, row)) pc::poke16(addressOf(column, row), currentAttribute << 8 | character);
}

void TXT_SetMode(UINT32 mode) {
    if (mode == TXT_MODE_80X50) pc::bios::setVideoMode(pc::VideoMode::Text80x50);
    if (mode == TXT_MODE_80X25) pc::bios::setVideoMode(pc::VideoMode::Text80x25);
}

void TXT_SetAttr(UINT32 attribute) { currentAttribute = static_cast<UINT8>(attribute); }

void TXT_SetScreenPos(UINT32 column, UINT32 row) {
    nextCell = static_cast<UINT8>(row) * TXT_COLUMNS + static_cast<UINT8>(column);
}

void TXTI_Write(std::string_view text) {
    for (const char character : text.substr(0, kLongestText)) {
        txt::putCharacter(nextCell % TXT_COLUMNS, nextCell / TXT_COLUMNS, character);
        ++nextCell;
    }
}

void TXTI_WriteCentred(UINT32 row, std::string_view text) {
    TXT_SetScreenPos(text.size() < TXT_COLUMNS ? (TXT_COLUMNS - text.size()) / 2 : 0, row);
    TXTI_Write(text);
}

void TXT_ClearBox(UINT32 column, UINT32 row, UINT32 width, UINT32 height) {
    const txt::Box box(column, row, width, height);
    for (UINT32 y = 0; y < box.height; ++y) {
        for (UINT32 x = 0; x < box.width; ++x) txt::putCharacter(box.left + x, box.top + y, kBlank);
    }
}

void TXT_ClearScreen() {
    TXT_ClearBox(0, 0, TXT_COLUMNS, TXT_ROWS);
    TXT_SetScreenPos(0, 0);
}

void TXT_SetDOSCursorPos(UINT8 column, UINT8 row) { pc::bios::setCursor({column, row}); }

void TXT_EnableDOSCursor() {
    pc::bios::setCursorShape(kBlockCursor);
    pc::bios::showCursor(true);
}
