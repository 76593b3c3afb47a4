#include "content/vk7/pictures/menu.h"

#include "content/vk7/pictures/sky.h"
#include "games/VK7/defs/layout.h"

namespace pictures {
namespace {

constexpr Box kPanel{30, 12, 291, 226};
constexpr int kLabelSize = 9;
constexpr double kLabelBaseline = 9;  // below the top of an item

void centreText(Picture& page, std::string_view text, Box place, Font font, Color color) {
    const double left = std::ceil(place.centre().x - pixelTextWidth(text, font, kLabelSize) / 2.0);
    drawPixelText(page, text, {left, place.y + kLabelBaseline}, font, kLabelSize, color);
}

void drawPanel(Picture& page) {
    page.fill(tabletShape(kPanel, 10), Paint::down({Color(0x2C2670, 0.94), Color(0x161240, 0.94)}));
    page.stroke(tabletShape(kPanel, 10), kInk, 4).stroke(tabletShape(kPanel, 10), gilt(), 2);
    letter(page, "OPERATOR SETTINGS", {50, 22, 251, 22},
           {.size = 15, .fill = gilt(), .outline = kInk, .outlineWidth = 1.5, .tracking = 0.06});
}

void drawGroup(Picture& page, const vk7::MenuGroupLayout& group) {
    const double top = vk7::kMenuItems[group.first].at.y, bottom = vk7::kMenuItems[group.last].at.y + 11;
    page.fill(Shape::rectangle({38, top - 5, 277, bottom - top + 10}, 3), Color(0x8880E0, 0.16));
    drawPixelText(page, group.heading, {46, top + kLabelBaseline}, Font::SansBold, 10, kGold);
}

void drawItem(Picture& page, const vk7::MenuItemLayout& item) {
    const Box place(item.at.x, item.at.y, vk7::kBitmapFiles[item.box].width, vk7::kBitmapFiles[item.box].height);
    page.fill(Shape::rectangle(place), 0x484090).fill(Shape::rectangle(place.inset(1)), 0x0C0828);
    centreText(page, item.label, place, Font::Sans, kWhite);
}

Picture frame(Bitmap bitmap, Color edge, Color ends) {
    Picture picture = blank(bitmap);
    const Shape end = Shape::rectangle(Box(0, 0, 2, picture.height()));
    picture.stroke(Shape::rectangle(picture.box().inset(0.5)), edge, 1);
    return picture.fill(end + end.mirrored(picture.width() / 2.0), ends);
}

}  // namespace

Picture menuPage() {
    Picture page = blank(Bitmap::Menu);
    page.draw(nightSky(page.width(), page.height(), 5));
    drawPanel(page);
    for (const auto& group : vk7::kMenuGroups) drawGroup(page, group);
    for (const auto& item : vk7::kMenuItems) drawItem(page, item);
    centreText(page, "TOP BUTTON: NEXT      TRIGGER: CHOOSE", {kPanel.x, 215, kPanel.width, 11}, Font::SansBold, kRune);
    return page;
}

Picture choiceFrame(Bitmap bitmap) { return frame(bitmap, kRune, kRune); }
Picture cursorFrame(Bitmap bitmap) { return frame(bitmap, 0xFFE040, kFire); }

}  // namespace pictures
