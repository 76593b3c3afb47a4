// Plots points of a world rectangle as dots in a rectangle of the screen. It doesn't clip them.
#pragma once

#include "qrctypes.h"

class VGraph {
public:
    // Must have a width and a height.
    void setWorldWindow(FLOAT32 minX, FLOAT32 minY, FLOAT32 maxX, FLOAT32 maxY);
    // Where the world's corners go; give the lower screen row first for an upright graph.
    void setViewWindow(FLOAT32 minX, FLOAT32 minY, FLOAT32 maxX, FLOAT32 maxY);

    void plotPoint(FLOAT32 x, FLOAT32 y) const;

private:
    struct Span {
        FLOAT32 start = 0;
        FLOAT32 range = 1;
    };

    static INT32 toScreen(FLOAT32 value, Span world, Span view);

    Span worldX, worldY, viewX, viewY;
};
