#include "games/VK7/shows/attract.h"

#include <optional>

#include "games/VK7/core/controls.h"
#include "games/VK7/core/slots.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/scene/flic.h"
#include "games/VK7/scene/graphics.h"
#include "games/VK7/scene/music.h"
#include "games/VK7/scene/scenery.h"
#include "games/VK7/scene/view.h"
#include "games/VK7/shows/attract_object.h"
#include "games/VK7/shows/attract_scenes.h"
#include "games/VK7/shows/coin_sign.h"
#include "games/VK7/shows/credits.h"
#include "games/VK7/shows/link_steps.h"
#include "games/VK7/shows/pictures.h"
#include "games/VK7/shows/seat_lights.h"
#include "pc/console.h"

namespace vk7 {
namespace {

using enum AttractMode;
constexpr std::array<AttractMode, kAttractScenes> kRunningOrder{Title, Show, Title, Demo, Title, Show, Title, Demo};

constexpr int kAttractFov = 70;
constexpr float kHeadsetRestTime = 600;  // seconds; an idle headset is then darkened to spare its backlight
constexpr int kSceneSlots = slots::kAttractObject;

PerSeat<float> attractTime{};
PerSeat<std::optional<AttractMode>> modeStarted;
std::optional<AttractMode> modeSent;

void restHeadset(int seat) {
    if (attractTime[seat] > kHeadsetRestTime) return;
    attractTime[seat] += frameTime;
    if (attractTime[seat] > kHeadsetRestTime) INPUT_light_headsets(maskOfSeat(seat), false);
}

// The shows and the demo need both seats, so beside a player there is only the title.
void watchSeat(int seat) {
    restHeadset(seat);
    COIN_SIGN_update(seat);
    if (game_mode[otherSeat(seat)] == GameMode::Attract) {
        if (seat == 0) INPUT_watch_both_seats();
        return;
    }
    if (attract_mode[seat] != Title) {
        ATTRACT_leave(seat);
        ATTRACT_init(seat);
    }
    INPUT_credit_start(seat);
}

void announceScene() {
    if (modeSent == attract_mode[0] || role() == Role::Slave) return;
    modeSent = attract_mode[0];
    sendAtom(AttractSceneAtom{attract_mode[0], attractScene[0]});
}

void takeScene(int seat, int scene) {
    attractScene[seat] = scene;
    attract_mode[seat] = kRunningOrder[scene];
}

void clearAngles(TRKREC& sensor) { sensor.az = sensor.el = sensor.rl = 0; }

void runDemo(int seat, bool entering) {
    if (seat == 0) {
        if (entering) DEMO_enter();
        DEMO_process();
    } else if (attract_mode[0] != Demo) {
        takeScene(seat, attractScene[0]);
    }
}

void runScene(int seat) {
    const bool entering = modeStarted[seat] != attract_mode[seat];
    if (entering) {
        modeStarted[seat] = attract_mode[seat];
        clearAngles(headRec[firstRowOf(seat)]);
        clearAngles(handRec[firstRowOf(seat)]);
    }
    switch (attract_mode[seat]) {
        case Title:
            if (entering) TITLE_start(seat);
            return TITLE_process(seat);
        case Show:
            if (entering) SHOW_start(seat);
            return SHOW_process(seat);
        case Demo: return runDemo(seat, entering);
    }
    pc::print("ATTRACT_process - Invlaid attract_mode switch\n");
    attract_mode[seat] = Title;
}

}  // namespace

void ATTRACT_init(int seat) {
    takeScene(seat, 0);
    modeStarted[seat].reset();
    titleReady[seat] = false;
    attractTime[seat] = 0;
    ATTRACT_OBJECT_init(seat);
    COIN_SIGN_show(seat);
    CDMUSIC_pause(seat);
    GFX_set_fov(seat, kAttractFov);
}

void ATTRACT_start(int seat) {
    demoRunning[seat] = false;
    demoStartPoint[seat] = 0;
    numPlayers = kSeats;
    LINK_forget();
    ATTRACT_init(seat);
}

void ATTRACT_process(int seat) {
    if (!edition.spectator) watchSeat(seat);
    if (game_mode[seat] != GameMode::Attract) return;
    if (seat == 0) announceScene();
    runScene(seat);
    ATTRACT_OBJECT_update(seat);
}

void ATTRACT_leave(int seat) {
    FLIC_close();
    DEMO_stop();
    clearPicture(seat);
    removeSlotsFromViews(slots::overlay(seat), slots::kOverlays, windowView[seat]);
    titleReady[seat] = false;
}

void ATTRACT_clear_scene(int slot, int window) {
    SCENE_remove_from_views(slot, windowView[window]);
    removeSlotsFromViews(slots::overlay(slot), kSceneSlots, windowView[window]);
}

void ATTRACT_restore_display(int seat) {
    if (seat >= attractSeats()) return;
    SHOW_restore_display(seat);
    COIN_SIGN_show(seat);
}

void ATTRACT_follow(int seat, AttractMode mode, int scene) {
    ATTRACT_leave(seat);
    attract_mode[seat] = mode;
    attractScene[seat] = scene;
    modeStarted[seat].reset();
}

void ATTRACT_next_scene(int seat) { takeScene(seat, (attractScene[seat] + 1) % kAttractScenes); }

void ATTRACT_remove_scene_models(int seat) {
    removeSlotsFromViews(slots::overlay(seat), kSceneSlots, windowView[seat]);
}

void ATTRACT_face_front(int seat) {
    VIEW_set_mode(ViewMode::Fixed, firstRowOf(seat));
    VIEW_apply(firstRowOf(seat));
}

}  // namespace vk7
