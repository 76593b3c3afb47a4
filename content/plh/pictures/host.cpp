#include <string>

#include "content/kit/bitmap/bitmap_file.h"
#include "content/kit/picture/lettering.h"
#include "content/kit/picture/picture.h"
#include "content/plh/pictures/host.h"
#include "content/plh/pictures/hud.h"
#include "games/PLH/defs/pictures.h"

namespace pictures {
namespace {

using namespace kit;

constexpr Color kSkin = 0xE0B090, kCap = 0x4A3A2A, kWaistcoat = 0x6A2A2A, kShirt = 0xE8E0D0, kBrass = 0xC8A050;

}  // namespace

Picture orvel(int frame) {
    Picture p(118, 154);
    const double open = (frame % 4 == 1 || frame % 4 == 2) ? 5 : frame % 4 == 3 ? 2 : 0;
    const double wave = (frame / 4 % 5) * 6.0;
    p.fill(Shape::polygon({{22, 154}, {28, 82}, {59, 70}, {90, 82}, {96, 154}}), kWaistcoat);  // his body
    p.fill(Shape::polygon({{50, 72}, {59, 70}, {68, 72}, {63, 120}, {55, 120}}), kShirt);
    p.stroke(Shape::line({{40, 110}, {52, 116}, {62, 112}}), kBrass, 1.5);  // the watch chain
    p.fill(Shape::rectangle(Box(12, 84, 14, 44), 6), kWaistcoat);           // the arm with the keys
    p.stroke(Shape::circle({19, 134}, 7), kBrass, 2);
    p.fill(Shape::rectangle(Box(94, 84 - wave, 14, 40), 6), kWaistcoat);  // the arm that talks
    p.fill(Shape::circle({101, 80 - wave}, 7), kSkin);
    p.fill(Shape::ellipse(Box(38, 24, 42, 50)), kSkin);  // the head
    p.fill(Shape::ellipse(Box(34, 12, 50, 22)), kCap);
    p.fill(Shape::rectangle(Box(32, 26, 56, 6), 3), kCap);
    for (const double x : {50.0, 68.0}) p.fill(Shape::circle({x, 44}, 2.2), 0x202020);
    p.fill(Shape::ellipse(Box(51, 58, 16, 3 + open)), 0x401010);
    p.fill(Shape::polygon({{44, 56}, {59, 52}, {74, 56}, {70, 60}, {59, 57}, {48, 60}}), 0xF0F0F0);  // moustache
    return p;
}

namespace {

Picture scoreboard() {
    Picture p(320, 200, Color(0x0A1028));
    p.stroke(Shape::rectangle(Box(4, 4, 312, 192), 8), 0xF0C040, 3);
    letter(p, "TAKINGS", Box(20, 14, 280, 26), {.font = Font::SerifBold, .fill = Paint::down({0xFFF0A0, 0xE0A020})});
    constexpr Color kSeats[4] = {0xFF2828, 0xFFD020, 0x3060FF, 0x28C828};
    for (int row = 0; row < 4; ++row)
        p.fill(Shape::rectangle(Box(20, 56 + 34.0 * row, 280, 26), 5), Paint::down({kSeats[row], 0x101010}));
    return p;
}

Picture finale(bool statue) {
    Picture p(350, 250, Color(0x05060C));
    p.fill(Shape::circle({175, 140}, 96), Paint::radial({175, 140}, 96, {0x8A929E, 0x3A4048}));  // the vault's door
    p.stroke(Shape::circle({175, 140}, 70), 0xC8A050, 6);
    for (int spoke = 0; spoke < 6; ++spoke)
        p.stroke(Shape::line({{175, 140}, {175, 90}}).turned(60.0 * spoke, {175, 140}), 0xC8A050, 5);
    letter(
        p, statue ? "A LEGEND IN\nSTONE" : "THE HEIST\nIS OVER", Box(20, 10, 310, 64),
        {.font = Font::SerifBold, .fill = Paint::down({0xFFF0A0, 0xE0A020}), .outline = 0x000000, .outlineWidth = 2});
    return p;
}

}  // namespace

void saveHost(Output& out) {
    for (int frame = 0; frame < plh::kHostFrames; ++frame) {
        const std::string number = (frame < 10 ? "0" : "") + std::to_string(frame);
        saveBitmap(out, "bitmaps/SH" + number + ".16b", orvel(frame), {.mask = kBlackMask, .sixteenBit = true});
    }
}

void saveFinale(Output& out) {
    saveBitmap(out, "bitmaps/score0.16b", scoreboard(), {.sixteenBit = true});
    saveBitmap(out, "bitmaps/fini0000.16b", finale(false), {.sixteenBit = true});
    saveBitmap(out, "bitmaps/fini0001.16b", finale(true), {.sixteenBit = true});
}

}  // namespace pictures
