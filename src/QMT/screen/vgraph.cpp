#include "QMT/screen/vgraph.h"

#include "QMT/screen/screen.h"

void VGraph::setWorldWindow(FLOAT32 minX, FLOAT32 minY, FLOAT32 maxX, FLOAT32 maxY) {
    worldX = {minX, maxX - minX};
    worldY = {minY, maxY - minY};
}

void VGraph::setViewWindow(FLOAT32 minX, FLOAT32 minY, FLOAT32 maxX, FLOAT32 maxY) {
    viewX = {minX, maxX - minX};
    viewY = {minY, maxY - minY};
}

void VGraph::plotPoint(FLOAT32 x, FLOAT32 y) const {
    const INT32 column = toScreen(x, worldX, viewX);
    const INT32 row = toScreen(y, worldY, viewY);
    SCR_Line(column, row, column, row, ink::kText);
}

INT32 VGraph::toScreen(FLOAT32 value, Span world, Span view) {
    return static_cast<INT32>((value - world.start) / world.range * view.range + view.start);
}
