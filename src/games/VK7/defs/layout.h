// Screen layouts that the program and the artwork share, in pixels from the top left of a 351 x 248 picture.
#pragma once

#include <string_view>

#include "games/VK7/defs/bitmaps.h"
#include "games/shared/enum_array.h"

namespace vk7 {

struct Pixel {
    int x, y;
};

// In the order in which the cursor visits them; also their numbers in the defaults file.
enum class MenuItem {
    SavedSettings,
    Start,
    Seconds60,  // the game lengths, by their labels
    Seconds120,
    Seconds180,
    Seconds240,
    Seconds270,
    Seconds300,
    Seconds330,
    Seconds360,
    ClearHiScores,
    KeepHiScores,
    NotLinked,
    LinkedMaster,
    LinkedSlave,
    BillboardsOn,
    BillboardsOff,
};
inline constexpr int kMenuItemCount = games::numberOf(MenuItem::BillboardsOff) + 1;

// The labels are part of Bitmap::Menu, each centred in the place of its box; a box is a frame with a clear inside.
struct MenuItemLayout {
    std::string_view label;
    Bitmap box;  // the cursor's box is the next bitmap
    Pixel at;
};

inline constexpr games::EnumArray<MenuItem, MenuItemLayout, kMenuItemCount> kMenuItems{{
    {"DEFAULTS", Bitmap::DefaultsBox, {100, 56}},
    {"START GAME", Bitmap::StartBox, {184, 56}},
    {"1:00", Bitmap::TimeBox, {170, 86}},
    {"2:00", Bitmap::TimeBox, {206, 86}},
    {"3:00", Bitmap::TimeBox, {242, 86}},
    {"4:00", Bitmap::TimeBox, {278, 86}},
    {"4:30", Bitmap::TimeBox, {170, 102}},
    {"5:00", Bitmap::TimeBox, {206, 102}},
    {"5:30", Bitmap::TimeBox, {242, 102}},
    {"6:00", Bitmap::TimeBox, {278, 102}},
    {"YES", Bitmap::TimeBox, {170, 130}},
    {"NO", Bitmap::NoBox, {206, 130}},
    {"NO", Bitmap::NoBox, {170, 158}},
    {"MASTER", Bitmap::MasterBox, {206, 158}},
    {"SLAVE", Bitmap::SlaveBox, {270, 158}},
    {"ON", Bitmap::NoBox, {170, 186}},
    {"OFF", Bitmap::TimeBox, {206, 186}},
}};

// The items of which one is chosen at a time.
enum class MenuGroup { GameLength, HiScores, Network, Billboards };
inline constexpr int kMenuGroupCount = games::numberOf(MenuGroup::Billboards) + 1;

struct MenuGroupLayout {
    std::string_view heading;  // stands to the left of the first item
    MenuItem first, last;
};

inline constexpr games::EnumArray<MenuGroup, MenuGroupLayout, kMenuGroupCount> kMenuGroups{{
    {"GAME LENGTH", MenuItem::Seconds60, MenuItem::Seconds360},
    {"CLEAR HI-SCORES", MenuItem::ClearHiScores, MenuItem::KeepHiScores},
    {"LINKED", MenuItem::NotLinked, MenuItem::LinkedSlave},
    {"BILLBOARDS", MenuItem::BillboardsOn, MenuItem::BillboardsOff},
}};

// In seconds, from MenuItem::Seconds60 on.
inline constexpr int kGameLengths[] = {60, 120, 180, 240, 270, 300, 330, 360};

// The lesson's pictures: the trigger must lie where the first arrow points, the top button where the second does.
inline constexpr Pixel kGripAt{200, 100};
inline constexpr Pixel kTriggerArrowAt{193, 112};
inline constexpr Pixel kWalkArrowAt{250, 80};

}  // namespace vk7
