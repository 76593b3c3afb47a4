// A long list seen through a few rows, or slots, with one element highlighted. It draws nothing itself: it
// remembers which slots have changed, and has its owner draw those.
#pragma once

#include <functional>
#include <vector>

#include "qrctypes.h"

using REDRAW_FUNCTION = std::function<void(UINT32 element, UINT32 slot, VBOOL highlight)>;

class ScrollList {
public:
    void setRedrawFunction(REDRAW_FUNCTION function) { redrawFn = std::move(function); }
    void setNSlots(INT32 slots);
    void setNElements(INT32 elements);

    UINT32 currentElement() const { return sCurrentElement; }
    void setCurrentElement(UINT32 element);

    // The window follows the highlight, but the highlight doesn't follow the window.
    void moveCurrentElement(INT32 nMove);
    void moveTopElement(INT32 nMove);

    // These mark slots for the next redraw.
    void updateElement(UINT32 element);
    void updateSlot(UINT32 slot);
    void updateAllSlots() { sRedrawAll = true; }

    // Slots below the last element are left as they are.
    void redraw();
    void redrawAll();

private:
    INT32 nSlots() const { return static_cast<INT32>(slotUpdate.size()); }
    INT32 limited(INT32 element) const;
    void scrollTo(INT32 top);

    INT32 nElements = 0;
    INT32 sCurrentElement = 0;
    INT32 topElement = 0;
    std::vector<bool> slotUpdate;
    bool sRedrawAll = false;
    REDRAW_FUNCTION redrawFn;
};
