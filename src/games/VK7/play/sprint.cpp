#include "games/VK7/play/sprint.h"

#include "games/VK7/core/angles.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/core/views.h"
#include "games/VK7/scene/announcer.h"
#include "games/VK7/scene/bitmaps.h"
#include "games/VK7/scene/overlays.h"

namespace vk7 {
namespace {

constexpr float kWalkFactor = 1;
constexpr float kSprintFactor = 2;
constexpr float kGaugeRate = 0.5f;  // both ways
constexpr float kDoublePressSeconds = 0.2f;
constexpr float kIdleAfterReminder = 0.5f;  // too long to be taken for a double press
constexpr int kGaugeAboveBottom = 18;       // pixels

void moveGauge(int seat, float towards) { gauge[seat] = VALUE_step_towards(towards, gauge[seat], kGaugeRate); }

}  // namespace

float Sprint::update(int seat, bool walkHeld) {
    idleTime_ += frameTime;
    if (walkHeld) return hold(seat);
    release(seat);
    return kWalkFactor;
}

void Sprint::markReminded() { idleTime_ = kIdleAfterReminder; }

float Sprint::hold(int seat) {
    walkHeld_ = true;
    if (!sprinting_) {
        moveGauge(seat, 1);
        sprinting_ = idleTime_ < kDoublePressSeconds && advancedGame[curGame];
        if (sprinting_) SOUND_announce(seat, Speech::Sprinting);
        return kWalkFactor;
    }
    sprinting_ = gauge[seat] > 0;
    moveGauge(seat, 0);
    return sprinting_ ? kSprintFactor : kWalkFactor;
}

void Sprint::release(int seat) {
    if (walkHeld_) *this = {};
    moveGauge(seat, 1);
}

void GAUGE_draw(int seat) {
    const BLITDESC& whole = blits[Bitmap::GaugeBar];
    BLITDESC filled = whole;
    filled.srcdx = static_cast<INT16>(std::lround(whole.srcdx * gauge[seat]));

    ARENAOBJ& bar = gaugeObject[seat];
    bar.setPicture(filled);
    bar.setSize(filled.srcdx, whole.srcdy / 2);
    bar.moveTo(screenCentreX - whole.srcdx / 2, screenHeight - kGaugeAboveBottom);
    bar.send(PIX_UPDATE_ALL);
}

}  // namespace vk7
