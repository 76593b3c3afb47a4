#include "QMT/screen/rate_display.h"

#include "QMT/frame/seconds.h"
#include "QMT/screen/screen.h"

namespace {

constexpr INT32 kX = 560, kY = 16;
constexpr FLOAT64 updateInterval = 2.0;

VBOOL displayRate = FALSE;
UINT32 nFrames = 0, lastFrameCount = 0;
FLOAT64 lastTime = 0, nextUpdateTime = 0;

}  // namespace

void updateFrameRateDisplay() {
    ++nFrames;
    const FLOAT64 now = processSeconds();
    if (now <= nextUpdateTime) return;
    if (displayRate) SCR_PrintAt(kX, kY, ink::kText, "%6.1f", (nFrames - lastFrameCount) / (now - lastTime));
    lastFrameCount = nFrames;
    lastTime = now;
    nextUpdateTime = now + updateInterval;
}

void displayFrameRate(VBOOL on) { displayRate = on; }
VBOOL frameRateDisplayed() { return displayRate; }

// To the screen's edge, since an idle menu's figure is wider than six characters.
void clearFrameRateDisplay() { SCR_FillRectangle(kX, kY, SCR_X - 1, kY + SCR_CharY - 1, ink::kErase); }
