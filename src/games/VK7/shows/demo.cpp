// The attract demo: four shots of computer players, each followed by a card that flies at the viewer.
#include "ctrl.h"
#include "games/VK7/core/angles.h"
#include "games/VK7/core/slots.h"
#include "games/VK7/scene/graphics.h"
#include "games/VK7/scene/music.h"
#include "games/VK7/scene/sound.h"
#include "games/VK7/shows/attract_object.h"
#include "games/VK7/shows/attract_scenes.h"
#include "games/VK7/shows/coin_sign.h"
#include "games/VK7/shows/demo_stage.h"
#include "games/VK7/shows/pictures.h"
#include "pix.h"
#include "timer.h"

namespace vk7 {
namespace {

enum class DemoStep { Off, Cut, Playing, Card, Fading };

constexpr int kDemoSlot = 0;
constexpr int kCameraRow = 0;  // every window's camera takes the same path

constexpr float kShotTime = 7;
constexpr float kCardTime = 1.5f;
constexpr float kFadeTime = 1;

constexpr float kCardStart = 60000;  // from the eye
constexpr float kCardRest = 3500;
constexpr float kCardSpeed = 160000;
constexpr QRCVEC kEmblemOffset{0, 10000, 3800};  // above the card

DemoStep demoStep = DemoStep::Off;
int shot = 0;
float cardDistance = 0;
QrcTimer demoTimer{0, COUNT_UP, STOPPED};

int cardSlot() { return slots::overlay(kDemoSlot, slots::kDemoCards + shot); }

void goTo(DemoStep step) {
    demoStep = step;
    demoTimer.time(0);
}

void startShot() {
    DEMO_start(kDemoSlot);
    demoRunning[kDemoSlot] = true;
    for (int seat = 0; seat < attractSeats(); ++seat) {
        ATTRACT_OBJECT_remove(seat);
        COIN_SIGN_show(seat);
    }
    goTo(DemoStep::Playing);
}

void freezeShot() {
    demoRunning[kDemoSlot] = false;
    for (int seat = 0; seat < attractSeats(); ++seat) {
        COIN_SIGN_hide(seat);
        ATTRACT_OBJECT_show(seat, seat, kEmblemOffset);
    }
    cardDistance = kCardStart;
    goTo(DemoStep::Card);
}

void flyCard() {
    if (cardDistance == kCardRest) return;
    cardDistance = VALUE_step_towards(kCardRest, cardDistance, kCardSpeed);

    PARTOBJ card;
    card.reset(cardSlot(), objectModels[kDemoCards[shot]], priority::kOverlay);
    card.model.lights = 0;  // equally bright wherever the camera has stopped
    placeBeforeView(card, kCameraRow, {0, cardDistance, 0});
    present(card, kBothViews);

    if (cardDistance > kCardRest) return;
    for (int seat = 0; seat < attractSeats(); ++seat) {
        SOUND_play_2d(cardOfSeat(seat), Sound::CardLands, kAnyChannel, volumes[Volume::Effects]);
    }
}

void removeCard() {
    PIX_RemoveModelFromView(cardSlot(), kBothViews);
    goTo(++shot == kDemoShots ? DemoStep::Fading : DemoStep::Cut);
}

void endDemo() {
    for (int seat = 0; seat < attractSeats(); ++seat) CDMUSIC_pause(seat);
    DEMO_stop();
    ATTRACT_next_scene(0);
}

}  // namespace

void DEMO_enter() {
    demoStartPoint[kDemoSlot] = 0;
    shot = 0;
    playStarted[kDemoSlot] = true;  // computer players stand still without it
    DEMO_setup_scene(kDemoSlot);
    for (int seat = 0; seat < attractSeats(); ++seat) {
        ATTRACT_OBJECT_remove(seat);
        CDMUSIC_fade(maskOfSeat(seat), 1);
        CDMUSIC_play(seat, Music::Demo);
    }
    demoTimer.state(RUNNING);
    goTo(DemoStep::Cut);
}

void DEMO_process() {
    const float time = demoTimer.time();
    switch (demoStep) {
        case DemoStep::Off: break;
        case DemoStep::Cut: startShot(); break;
        case DemoStep::Playing:
            if (time > kShotTime) freezeShot();
            break;
        case DemoStep::Card:
            flyCard();
            if (time > kCardTime) removeCard();
            break;
        case DemoStep::Fading:
            CDMUSIC_fade(CTRL_ALL_PLAYERS, kFadeTime - time);
            if (time > kFadeTime) endDemo();
            break;
    }
}

void DEMO_stop() {
    if (demoStep == DemoStep::Off) return;
    demoStep = DemoStep::Off;
    demoRunning[kDemoSlot] = playStarted[kDemoSlot] = false;
    PIX_SetGammaCorrection(channelMask, kNormalGamma);  // a game may begin in the middle of the lightning
    for (int seat = 0; seat < kSeats; ++seat) {
        ATTRACT_OBJECT_remove(seat);
        ATTRACT_clear_scene(kDemoSlot, seat);
    }
}

}  // namespace vk7
