// The wire figure that shows which way a sensor points: three lettered axes, in perspective, in a window of the
// screen. Unturned, X points right, Z up and Y away from the viewer.
#pragma once

#include "matrix.h"

// On the screen, `bottom` is the larger of the two y values.
struct FigureWindow {
    FLOAT32 left, bottom, right, top;
};

inline constexpr UINT32 kFigureSlots = 8;

void initialiseTargSlot(UINT32 slot, const FigureWindow& screenWindow);

// Replaces what the slot's window shows. The matrix must have no translation, or the figure leaves the window.
void drawTarg(UINT32 slot, const QRCMAT* targMat);

// The same for a whole pose, of which it shows only the rotation.
void drawOrientation(UINT32 slot, QRCMAT pose);

void drawFigureFrame(const FigureWindow& window);

void getViewMatrix(const QRCVEC& vp, const QRCVEC& los, const QRCVEC& vup, const FigureWindow& viewWindow,
                   const FigureWindow& screenWindow, QRCMAT* result);
void drawTarg2(const QRCMAT* targMat, const QRCMAT* viewMat);
