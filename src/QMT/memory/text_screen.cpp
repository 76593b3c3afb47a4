#include "QMT/memory/text_screen.h"

#include <string>

#include "pc/format.h"
#include "pc/video.h"

namespace {

constexpr INT16 kLeft = 20, kWidth = 40, kTop = 15, kBottom = 23;
constexpr INT16 kStageRow = 16, kBarRow = 18, kScaleRow = 19, kFigureRow = 20, kSubjectRow = 22;
constexpr INT16 kBarLeft = 23, kPercentPerCell = 3;

// Code page 437.
constexpr char kSide = '\xBA', kEdge = '\xCD';
constexpr char kTopLeft = '\xC9', kTopRight = '\xBB', kBottomLeft = '\xC8', kBottomRight = '\xBC';
constexpr std::string_view kShadedBlock = "\xB2";

void printInBox(INT16 x, INT16 y, std::string_view text) { colourPrint(x, y, White, Red, false, text); }

void drawEdge(INT16 row, char left, char right) {
    printInBox(kLeft, row, left + std::string(kWidth - 2, kEdge) + right);
}

void drawLine(INT16 row, std::string_view text = "") {
    printInBox(kLeft, row, pc::format("%c %-*s%c", kSide, kWidth - 3, text, kSide));
}

}  // namespace

void colourPrint(INT16 x, INT16 y, TextColour foreground, TextColour background, bool flashing, std::string_view text) {
    const UINT8 attribute = foreground | (background & 7) << 4 | (flashing ? pc::kBlinkAttribute : 0);
    pc::bios::writeString({x, y}, text, attribute);
}

void drawTestBox() {
    drawEdge(kTop, kTopLeft, kTopRight);
    for (INT16 row = kTop + 1; row < kBottom; ++row) drawLine(row);
    drawEdge(kBottom, kBottomLeft, kBottomRight);
    drawLine(kScaleRow, " 0                50             100");
    clearPercentageBar();
}

void eraseTestBox() {
    for (INT16 row = kTop; row <= kBottom; ++row) printPlain(kLeft, row, White, std::string(kWidth, ' '));
}

void showStage(std::string_view text) { drawLine(kStageRow, text); }
void showSubject(std::string_view text) { drawLine(kSubjectRow, text); }

void clearPercentageBar() {
    drawLine(kBarRow);
    drawLine(kFigureRow);
    printInBox(42, kFigureRow, "%");
}

void displayPercentageBar(INT32 percentage) {
    colourPrint(kBarLeft + percentage / kPercentPerCell, kBarRow, Blue, Red, false, kShadedBlock);
    printInBox(38, kFigureRow, pc::format("%-3d", percentage));
}
