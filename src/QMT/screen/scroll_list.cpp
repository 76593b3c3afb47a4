#include "QMT/screen/scroll_list.h"

#include <algorithm>

void ScrollList::setNSlots(INT32 slots) { slotUpdate.resize(std::max(slots, 0), true); }

void ScrollList::setNElements(INT32 elements) {
    nElements = std::max(elements, 0);
    if (nElements == 0) return;
    sCurrentElement = limited(sCurrentElement);
    moveTopElement(0);
}

void ScrollList::setCurrentElement(UINT32 element) { sCurrentElement = limited(std::min<UINT32>(element, nElements)); }

void ScrollList::moveCurrentElement(INT32 nMove) {
    const INT32 element = limited(sCurrentElement + nMove);
    if (element < topElement) scrollTo(element);
    if (element >= topElement + nSlots()) scrollTo(element - nSlots() + 1);
    if (element == sCurrentElement) return;
    updateElement(sCurrentElement);
    updateElement(element);
    sCurrentElement = element;
}

void ScrollList::moveTopElement(INT32 nMove) {
    scrollTo(std::clamp(topElement + nMove, 0, std::max(nElements - nSlots(), 0)));
}

void ScrollList::updateElement(UINT32 element) {
    if (element >= static_cast<UINT32>(topElement)) updateSlot(element - topElement);
}

void ScrollList::updateSlot(UINT32 slot) {
    if (slot < slotUpdate.size()) slotUpdate[slot] = true;
}

void ScrollList::redraw() {
    if (!redrawFn) return;
    for (INT32 slot = 0; slot < nSlots(); ++slot) {
        const INT32 element = topElement + slot;
        if ((sRedrawAll || slotUpdate[slot]) && element < nElements)
            redrawFn(element, slot, element == sCurrentElement);
        slotUpdate[slot] = false;
    }
    sRedrawAll = false;
}

void ScrollList::redrawAll() {
    updateAllSlots();
    redraw();
}

INT32 ScrollList::limited(INT32 element) const { return std::clamp(element, 0, std::max(nElements - 1, 0)); }

void ScrollList::scrollTo(INT32 top) {
    if (top != topElement) sRedrawAll = true;
    topElement = top;
}
