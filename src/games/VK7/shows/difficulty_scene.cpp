#include "games/VK7/shows/difficulty_scene.h"

#include "games/VK7/core/angles.h"
#include "games/VK7/core/arena.h"
#include "games/VK7/core/slots.h"
#include "games/VK7/play/wyvorn.h"
#include "games/VK7/scene/bitmaps.h"
#include "games/VK7/scene/figure.h"
#include "games/VK7/scene/graphics.h"
#include "games/VK7/shows/pictures.h"

namespace vk7 {
namespace {

constexpr int kScenePriority = 1;
constexpr int kSlotsPerSide = 2;
constexpr float kSideDistance = 4000;

constexpr float kPlatformScale = 0.08f;
constexpr Rgb kPlatformPens[] = {kWhite, {0, 75, 175}, {0, 150, 220}, {40, 40, 40}, {0, 255, 250}, {0, 255, 250}};

struct SignStyle {
    Model model;
    Rgb edge, face;
};
constexpr SignStyle kSignStyles[] = {{Model::BeginnerSign, {50, 0, 0}, kRed},
                                     {Model::AdvancedSign, {0, 50, 0}, kGreen}};
constexpr float kSignScale = 0.1f;
constexpr float kSignHeight = 1000;

constexpr Rgb kPanelColour{240, 10, 10};
constexpr int kPanelAboveFoot = 20;
constexpr int kPanelSlots = 2;

constexpr QRCVEC kWyvornStart{0, 0, 2800};
constexpr float kIdleWingSpeed = 0.8f;

void showPlatform(int slot, bool advanced) {
    PARTOBJ platform;
    platform.reset(slots::overlay(slot, slots::kChoicePlatforms + kSlotsPerSide * advanced),
                   arenaObjects[0][Zone::Centre][0].model.id, kScenePriority);
    platform.setScale({kPlatformScale, kPlatformScale, kPlatformScale});
    for (int pen = 0; const Rgb colour : kPlatformPens) platform.setPen(pen++, colour);
    platform.setPosition(kSideDistance * towardsSign(advanced));
    platform.setRotation(orientation(advanced ? kPi : 0));
    present(platform, viewsOf(slot));
}

void showSign(int slot, bool advanced) {
    const SignStyle& style = kSignStyles[advanced];
    PARTOBJ& sign = choiceSigns[slot][advanced];
    sign.reset(slots::overlay(slot, slots::kChoiceSigns + kSlotsPerSide * advanced), objectModels[style.model],
               kScenePriority);
    sign.setScale({kSignScale, kSignScale, kSignScale});
    sign.setPen(0, style.edge);
    sign.setPen(1, style.face);
    sign.setPosition(kSideDistance * towardsSign(advanced) + kSignHeight * kUp);
    present(sign, viewsOf(slot));
}

void showPanel(int slot) {
    constexpr Bitmap kText = Bitmap::TriggerToSelect;
    ARENAOBJ panel;
    placeGlyph(panel, slots::overlay(slot, slots::kChoicePanel), priority::kMessage, blits[kText],
               centred(kText, screenHeight - kBitmapFiles[kText].height - kPanelAboveFoot), kPanelColour);
    panel.setGlow(kPanelColour);
    panel.send();
    panel.sendShadow(panel.modelNumber + 1);
    addSlotsToViews(panel.modelNumber, kPanelSlots, viewsOf(slot));
}

void showWyvorn(int slot) {
    WYVORN_init_figure(slot);
    PLAYERREC& wyvorn = wyvorns[slot];
    for (PARTOBJ& part : wyvorn.parts()) part.setPriority(kScenePriority);
    wyvorn.startAnim(Anim::WyvornHover);
    wyvorn.animSpeed = kIdleWingSpeed;
    wyvorn.pos = kWyvornStart;
    ANIM_set_pose(wyvorn);
    FIGURE_add_to_views(wyvorn, viewsOf(slot));
}

}  // namespace

void TRAINING_show_choice(int slot) {
    showSky(viewsOf(slot));
    for (const bool advanced : {false, true}) {
        showPlatform(slot, advanced);
        showSign(slot, advanced);
    }
    showPanel(slot);
    showWyvorn(slot);
}

void TRAINING_face_viewer(int slot, float viewAngle) {
    for (PARTOBJ& sign : choiceSigns[slot]) {
        sign.setRotation(orientation(viewAngle));
        sign.send();
    }
    wyvorns[slot].heading = viewAngle + kPi;
}

void TRAINING_hide_panel(int slot) {
    removeSlotsFromViews(slots::overlay(slot, slots::kChoicePanel), kPanelSlots, viewsOf(slot));
}

void TRAINING_hide_choice(int slot) {
    removeSlotsFromViews(slots::overlay(slot, slots::kChoicePlatforms), 2 * kSlotsPerSide, viewsOf(slot));
    FIGURE_remove_from_views(wyvorns[slot], viewsOf(slot));
}

}  // namespace vk7
