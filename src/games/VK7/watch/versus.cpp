#include "games/VK7/watch/versus.h"

#include "games/VK7/core/slots.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/core/views.h"
#include "games/VK7/scene/bitmaps.h"
#include "games/VK7/watch/watched.h"

namespace vk7 {
namespace {

constexpr int kOpacity = 240;
constexpr int kDrop = 60;  // lines

// All in seconds.
constexpr float kBlinkInterval = 0.3f;
constexpr float kCycle = 20, kHiddenSpell = 10;

std::array<ARENAOBJ, 3> panels{};  // left, right, and the word between them

float blinkTimer = 0;
float cycleLeft = 0;
bool showNext = false;

void build(ARENAOBJ& panel, int slot, Bitmap bitmap, int centreX) {
    const BLITDESC& picture = blits[bitmap];
    panel.resetOnScreen(slot, priority::kVersus, picture, PIX_BLIT_MASK | PIX_BLIT_TRANSPARENCY,
                        centreX - picture.srcdx / 2, screenCentreY - picture.srcdy / 2);
    panel.setMask(kMaskGreen);
    panel.setTransparency(kOpacity);
    panel.send();
}

void setShown(bool shown) {
    for (const ARENAOBJ& panel : panels) shown ? panel.addTo(kAudienceView) : panel.removeFrom(kAudienceView);
}

}  // namespace

void WATCH_versus_screen() {
    if (isFourPlayerGame()) return;
    const Bitmap left = games::nth(Bitmap::Portrait1, isSharedGame() ? firstGameOf(rx_machine) : rx_game);
    const Bitmap right = isSharedGame() ? games::nth(left, 1) : Bitmap::PortraitComputer;
    build(panels[0], slots::kVersusPanels, left, screenWidth / 4);
    build(panels[1], slots::kVersusPanels + 1, right, 3 * screenWidth / 4);
    build(panels[2], slots::kVersusTitle, Bitmap::Versus, screenCentreX);
    setShown(true);
    cycleLeft = kCycle;
}

void WATCH_lower_versus() {
    blinkTimer += frameTime;
    if (isFourPlayerGame()) return;
    setShown(false);
    for (ARENAOBJ& panel : panels) {
        panel.moveTo(panel.bitmap.dstx, panel.bitmap.dsty + kDrop);
        panel.send();
    }
}

void WATCH_blink_markers() {
    if (isFourPlayerGame()) return;
    if (gameTimeLeft[0] < 1) return setShown(true);

    blinkTimer += frameTime;
    cycleLeft -= frameTime;
    if (cycleLeft < 0) cycleLeft = kCycle;
    if (blinkTimer <= kBlinkInterval) return;

    const bool shown = showNext && cycleLeft >= kHiddenSpell;
    setShown(shown);
    showNext = !shown;
    blinkTimer = 0;
}

}  // namespace vk7
