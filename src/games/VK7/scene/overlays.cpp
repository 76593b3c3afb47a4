#include "games/VK7/scene/overlays.h"

#include <algorithm>

#include "games/VK7/core/slots.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/core/views.h"
#include "games/VK7/scene/bitmaps.h"

namespace vk7 {
namespace {

constexpr UINT16 kColouredWorldBlit = PIX_BLIT_COLOUR | PIX_BLIT_PERSPECTIVE;

constexpr Rgb kSightOrange{255, 100, 0};
constexpr float kSightSize = 1600;

constexpr float kNameSignWidth = 600, kNameSignHeight = 300;

constexpr Rgb kMessageRed{255, 10, 0};
constexpr int kHeadingTop = 10;
constexpr int kMessageMargin = 20;  // below it

constexpr int kDigitWidth = 64, kDigitHeight = 100;
constexpr int kDigitMargin = 2;  // between each and the centre line
constexpr int kDigitOpacity = 200;
constexpr std::array kFirstDigits{2, 0};

constexpr int kBannerFirstSize = 10;
constexpr float kBannerFirstZoom = 0.1f;
constexpr float kBannerWidening = 0.32f, kBannerHeightening = 0.4f;  // shares of its size a second
constexpr float kBannerFadeRate = 512;

struct Banner : ARENAOBJ {
    float zoomX = 0, zoomY = 0;
    float opacity = 0;
};

PerSeat<ARENAOBJ> pregameMessage;
PerSlot<Banner> bannerObject;

void sendAndShow(ARENAOBJ& overlay, int window) {
    overlay.send();
    overlay.addTo(windowView[window]);
}

void showFocusPanel(int window) {
    constexpr int kTopAboveCentre = (kFocusPanelHeight + 1) / 2;
    BLITDESC picture = blits[Bitmap::Panorama];
    picture.srcdy = kFocusPanelHeight;

    ARENAOBJ panel;
    panel.resetOnScreen(slots::overlay(window, slots::kPregamePanel), priority::kOverlay, picture, 0, 0,
                        screenCentreY - kTopAboveCentre);
    panel.setSize(screenWidth, kFocusPanelHeight);
    sendAndShow(panel, window);
}

void showCountdown(int window) {
    const std::array left{screenCentreX - kDigitMargin - kDigitWidth, screenCentreX + kDigitMargin};
    for (int place = 0; ARENAOBJ & digit : pregameDigits[window]) {
        digit.resetOnScreen(slots::overlay(window, slots::kPregameDigits + place), priority::kMessage,
                            timerDigitBlits[kFirstDigits[place]], PIX_BLIT_COLOUR, left[place],
                            screenCentreY - kDigitHeight / 2);
        digit.setSize(kDigitWidth, kDigitHeight);
        digit.setColour(kYellow);
        digit.setTransparency(kDigitOpacity);
        sendAndShow(digit, window);
        ++place;
    }
}

void buildCentredText(ARENAOBJ& text, int modelNumber, Bitmap words, int top) {
    const BLITDESC& picture = blits[words];
    text.resetOnScreen(modelNumber, priority::kMessage, picture, PIX_BLIT_COLOUR, screenCentreX - picture.srcdx / 2,
                       top);
    text.setGlow(kMessageRed);
}

void showHeading(int window) {
    ARENAOBJ heading;
    buildCentredText(heading, slots::overlay(window, slots::kPregameHeading), Bitmap::Focus, kHeadingTop);
    sendAndShow(heading, window);
}

void setMessage(int window, Bitmap words) {
    buildCentredText(pregameMessage[window], slots::overlay(window, slots::kPregameMessage), words,
                     screenHeight - blits[words].srcdy - kMessageMargin);
    pregameMessage[window].send();
    pregameMessage[window].sendShadow(slots::overlay(window, slots::kPregameShadow));
}

void showMessage(int window, Bitmap words) {
    setMessage(window, words);
    pregameMessage[window].addTo(windowView[window]);
    PIX_AddModelToView(slots::overlay(window, slots::kPregameShadow), windowView[window]);
}

void hideOverlays(int window, int first, int count = 1) {
    removeSlotsFromViews(slots::overlay(window, first), count, windowView[window]);
}

void centreOnScreen(ARENAOBJ& overlay, int width, int height) {
    overlay.setSize(width, height);
    overlay.moveTo(screenCentreX - width / 2, screenCentreY - height / 2);
}

}  // namespace

void SIGHT_init(int window) {
    ARENAOBJ& sight = sightObject[window];
    sight.reset(slots::overlay(window, slots::kSight), PIX_ID_WORLD_BLIT, priority::kSight);
    sight.makeWorldBlit(blits[Bitmap::Sight], kColouredWorldBlit, kSightSize, kSightSize);
    sight.setColour(kSightOrange);
    sight.setTransparency(kOpaque);
    sight.send();
}

void PREGAME_overlay_show(int window) {
    for (const int seat : seatsOf(window)) {
        showFocusPanel(seat);
        showCountdown(seat);
        showHeading(seat);
        showMessage(seat, Bitmap::TriggerToContinue);
    }
}

void PREGAME_overlay_hide(int window) {
    for (const int seat : seatsOf(window)) {
        hideOverlays(seat, slots::kPregamePanel);
        hideOverlays(seat, slots::kPregameDigits, kFirstDigits.size());
        hideOverlays(seat, slots::kPregameHeading);
        PREGAME_hide_message(seat);
    }
}

void PREGAME_show_press(int window) {
    for (const int seat : seatsOf(window)) showMessage(seat, Bitmap::TriggerToSelect);
}

void PREGAME_show_waiting(int window) { setMessage(window, Bitmap::Waiting); }

void PREGAME_hide_message(int window) {
    hideOverlays(window, slots::kPregameMessage);
    hideOverlays(window, slots::kPregameShadow);
}

void CHARNAME_init(int seat, Character character) {
    ARENAOBJ& sign = selectionFigures[seat][character].nameSign;
    sign.reset(slots::overlay(seat, slots::kNameSigns + games::numberOf(character)), PIX_ID_WORLD_BLIT);
    sign.makeWorldBlit(characterNameBlits[character], kColouredWorldBlit, kNameSignWidth, kNameSignHeight);
    sign.setGlow(characterColours[character]);
    sign.send();
}

void GAMEEND_banner_show(int slot) {
    Banner& banner = bannerObject[slot];
    banner.resetOnScreen(slots::overlay(slot, slots::kBanner), priority::kMessage, blits[Bitmap::GameOver],
                         PIX_BLIT_COLOUR, 0, 0);
    banner.zoomX = banner.zoomY = kBannerFirstZoom;
    banner.opacity = 0;
    banner.setGlow(kRed);
    banner.setTransparency(0);
    centreOnScreen(banner, kBannerFirstSize, kBannerFirstSize);
    banner.send();
    banner.addTo(viewsOf(slot));
    banner.sendShadow(slots::overlay(slot, slots::kBannerShadow));
    PIX_AddModelToView(slots::overlay(slot, slots::kBannerShadow), viewsOf(slot));
}

void GAMEEND_banner_zoom(int slot) {
    Banner& banner = bannerObject[slot];
    banner.zoomX = std::min(banner.zoomX + kBannerWidening * frameTime, 1.0f);
    banner.zoomY = std::min(banner.zoomY + kBannerHeightening * frameTime, 1.0f);
    banner.opacity = std::min<float>(banner.opacity + kBannerFadeRate * frameTime, kOpaque);
    banner.setTransparency(banner.opacity);
    centreOnScreen(banner, banner.bitmap.srcdx * banner.zoomX, banner.bitmap.srcdy * banner.zoomY);
    banner.send();
    banner.sendShadow(slots::overlay(slot, slots::kBannerShadow));
}

void GAMEEND_banner_hide(int slot) {
    for (const int offset : {slots::kBanner, slots::kBannerShadow}) {
        PIX_RemoveModelFromView(slots::overlay(slot, offset), viewsOf(slot));
    }
}

}  // namespace vk7
