#include "games/VK7/shows/menu.h"

#include "exp.h"
#include "games/VK7/core/controls.h"
#include "games/VK7/core/edition.h"
#include "games/VK7/core/fatal.h"
#include "games/VK7/core/hiscores.h"
#include "games/VK7/core/settings.h"
#include "games/VK7/core/slots.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/scene/render.h"
#include "games/VK7/shows/pictures.h"

namespace vk7 {
namespace {

constexpr float kTimeOut = 30;
constexpr float kBlinkInterval = 0.1f;
constexpr float kMoveInterval = 0.2f;

constexpr int kBackgroundPriority = priority::kOverlay;
constexpr int kChoicePriority = priority::kOverlayFace;
constexpr int kCursorPriority = priority::kMessage;

struct Menu {
    MenuItem cursor = MenuItem::Start;
    bool cursorShown = false;
    bool started = false;
    float timeOut = kTimeOut;
    float blinkTimer = kBlinkInterval;
    float moveTimer = kMoveInterval;
};

// The library keeps its own copy, so no record need outlive the send.
void sendPicture(int offset, int priority, Bitmap picture, Pixel onMenu) {
    const Pixel corner = centred(Bitmap::Menu, 0);
    ARENAOBJ object;
    placePicture(object, slots::overlay(0, offset), priority, picture, {corner.x + onMenu.x, corner.y + onMenu.y});
    object.send();
}

void MENU_show_choice(MenuGroup group, MenuItem item) {
    menuChoices[group] = item;
    sendPicture(slots::kMenuChoices + games::numberOf(group), kChoicePriority, kMenuItems[item].box,
                kMenuItems[item].at);
}

void MENU_defaults() {
    DEFAULTS_read();
    for (int index = 0; index < kMenuGroupCount; ++index) {
        const auto group = static_cast<MenuGroup>(index);
        MENU_show_choice(group, menuChoices[group]);
    }
}

void MENU_init() {
    sendPicture(slots::kMenuBackground, kBackgroundPriority, Bitmap::Menu, {0, 0});
    MENU_defaults();
    addSlotsToViews(slots::overlay(0, slots::kMenuBackground), 1, kBothViews);
    addSlotsToViews(slots::overlay(0, slots::kMenuChoices), kMenuGroupCount, kBothViews);
}

MenuGroup groupOf(MenuItem item) {
    MenuGroup group = MenuGroup::GameLength;
    while (item > kMenuGroups[group].last) group = games::nth(group, 1);
    return group;
}

void chooseSetting(MenuItem item) {
    const MenuGroup group = groupOf(item);
    MENU_show_choice(group, item);
    switch (group) {
        case MenuGroup::GameLength:
            gameSeconds = kGameLengths[games::numberOf(item) - games::numberOf(MenuItem::Seconds60)];
            break;
        case MenuGroup::HiScores: hiscoreReset = item == MenuItem::ClearHiScores; break;
        case MenuGroup::Network:
            isLinked = item != MenuItem::NotLinked;
            if (isLinked) isMaster = item == MenuItem::LinkedMaster;
            break;
        case MenuGroup::Billboards: showBillboards = item == MenuItem::BillboardsOn; break;
    }
}

void choose(Menu& menu) {
    switch (menu.cursor) {
        case MenuItem::SavedSettings: MENU_defaults(); break;
        case MenuItem::Start: menu.started = true; break;
        default: chooseSetting(menu.cursor);
    }
}

void showCursor(Menu& menu) {
    const MenuItemLayout& item = kMenuItems[menu.cursor];
    sendPicture(slots::kMenuCursor, kCursorPriority, games::nth(item.box, 1), item.at);

    TIME_count_down(menu.blinkTimer);
    if (menu.blinkTimer > 0) return;
    menu.blinkTimer = kBlinkInterval;
    menu.cursorShown = !menu.cursorShown;
    (menu.cursorShown ? addSlotsToViews : removeSlotsFromViews)(slots::overlay(0, slots::kMenuCursor), 1, kBothViews);
}

void obeyJoysticks(Menu& menu) {
    for (int seat = 0; seat < kSeats; ++seat) CTRL_GetJoystick(maskOfSeat(seat), CTRL_JOYSTICK3, &joy[seat]);
    TIME_count_down(menu.moveTimer);
    TIME_count_down(menu.timeOut);

    if (triggerDown(0) || triggerDown(1)) {
        choose(menu);
        menu.timeOut = kTimeOut;
    }
    if ((walkDown(0) || walkDown(1)) && menu.moveTimer == 0) {
        menu.cursor = static_cast<MenuItem>((games::numberOf(menu.cursor) + 1) % kMenuItemCount);
        menu.moveTimer = kMoveInterval;
        menu.timeOut = kTimeOut;
    }
}

void finishPass() {
    if (hooks.operatorKey) hooks.operatorKey();
    if (EXP_CheckExit()) VK7_user_break();
    GFX_render_frame();
    TIME_read_timer();
    TIME_frame_average();
}

}  // namespace

void OPERATOR_menu() {
    MENU_init();
    for (Menu menu; !menu.started && menu.timeOut > 0;) {
        showCursor(menu);
        obeyJoysticks(menu);
        finishPass();
    }

    DEFAULTS_write();
    if (hiscoreReset) {
        HISCORE_write();
    } else {
        HISCORE_read();
    }
    removeSlotsFromViews(slots::overlay(0), slots::kMenuChoices + kMenuGroupCount, kBothViews);
}

}  // namespace vk7
