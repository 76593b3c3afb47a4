#include "games/VK7/shows/lesson_scene.h"

#include "games/VK7/core/angles.h"
#include "games/VK7/core/slots.h"
#include "games/VK7/scene/figure.h"
#include "games/VK7/scene/graphics.h"
#include "games/VK7/scene/priorities.h"
#include "games/VK7/scene/scenery.h"
#include "games/VK7/shows/pictures.h"

namespace vk7 {
namespace {

constexpr int kLessonFov = 75;
constexpr QRCVEC kFirstDoor{0, -14980, 2600};
constexpr QRCVEC kNestScale{0.5f, 0.5f, 0.7f};

struct PanelLayout {
    Bitmap picture;
    Pixel at;
};
constexpr PanelLayout kPanels[] = {
    {Bitmap::Grip, kGripAt}, {Bitmap::TriggerArrow, kTriggerArrowAt}, {Bitmap::WalkArrow, kWalkArrowAt}};

PLAYERREC& traineeOf(int slot) { return players[firstRowOf(slot)]; }

void showCentre(int slot) {
    for (ARENAOBJ& object : objectsOf(slot, Zone::Centre)) {
        if (object.kind == ObjectKind::InnerPit) {
            object.active = false;
        } else if (object.kind != ObjectKind::ScoreBoard) {
            object.addTo(windowView[slot]);
        }
    }
    LESSON_show_eggs_delivered(slot, 0);
    scoreBoard(slot, traineeOf(slot).character).addTo(windowView[slot]);
    ZONE_set_priorities(firstRowOf(slot), Zone::Centre, deliveryFor(slot));
}

void showDoors(int slot) {
    for (int side = 0; side < kSides; ++side) {
        const float turn = side * kTwoPi / kSides;
        PARTOBJ door;
        door.reset(slots::overlay(slot, slots::kLessonDoors + side), arenaModels[ObjectType::Lift]);
        door.setRotation(orientation(turn));
        door.setPosition(turned(kFirstDoor, turn));
        present(door, windowView[slot]);
    }
}

void sendPanels(int slot) {
    for (int index = 0; const auto& [picture, at] : kPanels) {
        ARENAOBJ panel;
        placePicture(panel, slots::overlay(slot, slots::kLessonPanels + index), priority::kMessage + index, picture,
                     at);
        panel.send();
        ++index;
    }
}

void showFigures(int slot) {
    for (const int row : rowsOf(slot)) FIGURE_add_to_views(players[row], windowView[slot]);
    PARTOBJ& gun = traineeOf(slot).part[Part::GunHand];
    gun.setPriority(priority::kUnsorted);
    gun.send();
}

}  // namespace

void LESSON_build_scene(int slot) {
    GFX_set_fov(slot, kLessonFov);
    showSky(windowView[slot]);
    showCentre(slot);
    showDoors(slot);
    sendPanels(slot);
    showFigures(slot);
}

void LESSON_show_panel(int slot, PracticePanel panel, bool shown) {
    const int model = slots::overlay(slot, slots::kLessonPanels + games::numberOf(panel));
    (shown ? PIX_AddModelToView : PIX_RemoveModelFromView)(model, windowView[slot]);
}

void LESSON_show_nest_and_egg(int slot) {
    PARTOBJ nest;
    nest.reset(slots::overlay(slot, slots::kLessonNest), arenaModels[ObjectType::Nest]);
    nest.setScale(kNestScale);
    nest.setPosition(kLessonNest);
    nest.setPen(0, kNestBrown);
    present(nest, windowView[slot]);

    PARTOBJ egg;
    egg.reset(slots::overlay(slot, slots::kLessonEgg), arenaModels[eggType(traineeOf(slot).team)]);
    egg.setPosition(kLessonEgg);
    present(egg, windowView[slot]);
}

void LESSON_hide_egg(int slot) { PIX_RemoveModelFromView(slots::overlay(slot, slots::kLessonEgg), windowView[slot]); }

void LESSON_hide_nest(int slot) { PIX_RemoveModelFromView(slots::overlay(slot, slots::kLessonNest), windowView[slot]); }

void LESSON_show_eggs_delivered(int slot, int count) {
    SCORE_BOARD_set(slot, traineeOf(slot).character, count, kLowScoreBoardFoot);
}

}  // namespace vk7
