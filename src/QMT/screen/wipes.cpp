#include "QMT/screen/wipes.h"

#include "QMT/screen/screen.h"
#include "pc/runtime.h"
#include "pc/timing.h"

namespace {

constexpr INT32 kEdge = 10;  // how far the colour runs ahead of the black
constexpr INT32 kMiddleY = SCR_Y / 2;

// `line(i, colour)` draws the front after i of its steps.
void sweep(INT32 steps, UINT32 colour, auto line) {
    for (INT32 i = 0; i < steps; ++i) {
        if (i + kEdge < steps) line(i + kEdge, colour);
        line(i, ink::kErase);
    }
}

void downwards(UINT32 colour) {
    sweep(SCR_Y, colour, [](INT32 y, UINT32 pen) { SCR_Line(0, y, SCR_X, y, pen); });
}

void rightwards(UINT32 colour) {
    sweep(SCR_X, colour, [](INT32 x, UINT32 pen) { SCR_Line(x, 0, x, SCR_Y, pen); });
}

void inColumns(UINT32 colour) {
    constexpr INT32 kColumns = 5, kWidth = SCR_X / kColumns;
    sweep(SCR_Y, colour, [](INT32 i, UINT32 pen) {
        for (INT32 column = 0; column < kColumns; ++column) {
            const INT32 y = column % 2 == 0 ? i : SCR_Y - 1 - i;
            SCR_Line(column * kWidth, y, (column + 1) * kWidth - 1, y, pen);
        }
    });
}

void fromTheMiddle(UINT32 colour) {
    for (INT32 x = 0; x < SCR_X; ++x) {
        SCR_Line(x, kMiddleY - kEdge, x, kMiddleY + kEdge, colour);
        pc::delay(1);
    }
    sweep(kMiddleY + 1, colour, [](INT32 i, UINT32 pen) {
        for (const INT32 y : {kMiddleY - i, kMiddleY + i}) SCR_Line(0, y, SCR_X, y, pen);
    });
}

void inHalves(UINT32 colour) {
    sweep(SCR_X + 1, colour, [](INT32 i, UINT32 pen) {
        SCR_Line(i, kMiddleY, i, SCR_Y, pen);
        SCR_Line(SCR_X - i, 0, SCR_X - i, kMiddleY - 1, pen);
    });
}

constexpr void (*kWipes[])(UINT32) = {downwards, rightwards, inColumns, fromTheMiddle, inHalves};

}  // namespace

void SCR_WipeScreen(INT32 wipe, UINT32 colour) {
    if (wipe == kRandomWipe) wipe = pc::rand() % std::ssize(kWipes);
    if (wipe >= 0 && wipe < std::ssize(kWipes)) kWipes[wipe](colour);
}
