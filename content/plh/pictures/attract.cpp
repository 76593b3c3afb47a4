#include <string>
#include <utility>

#include "content/kit/bitmap/bitmap_file.h"
#include "content/kit/picture/lettering.h"
#include "content/kit/picture/picture.h"
#include "content/plh/pictures/hud.h"

namespace pictures {
namespace {

using namespace kit;

constexpr Color kNight = 0x05081A, kGold = 0xF0C040;
const Lettering kHeadline{.font = Font::SerifBold,
                          .fill = Paint::down({0xFFF0A0, 0xE0A020}),
                          .outline = 0x000000,
                          .outlineWidth = 2,
                          .shadow = 0x000000,
                          .shadowOffset = {2, 2}};

// The bank at night: its columns lit from below, a pelican's silhouette across the moon.
Picture title() {
    Picture p(350, 250, Paint::down({0x0A1030, kNight}));
    p.fill(Shape::circle({280, 52}, 30), 0xF0F0D8);
    p.fill(Shape::path("M250 60 C262 50 270 48 282 54 L300 52 L284 60 C276 66 262 66 250 60 Z"), 0x05081A);
    p.fill(Shape::polygon({{40, 120}, {175, 84}, {310, 120}}), 0x30364A);  // the pediment
    for (int column = 0; column < 6; ++column)
        p.fill(Shape::rectangle(Box(56 + 46.0 * column, 124, 18, 86)), Paint::down({0xB0B4C0, 0x404450}));
    p.fill(Shape::rectangle(Box(36, 210, 278, 10)), 0x50586A);
    letter(p, "PELICAN HEIST", Box(14, 40, 230, 40), kHeadline);  // below the start room's count-down
    letter(p, "FIRST NATIONAL BANK", Box(110, 98, 130, 12), {.font = Font::SerifBold, .fill = 0xE0E0E0});
    return p;
}

Picture notice() {
    Picture p(350, 248, Color(kNight));
    p.stroke(Shape::rectangle(Box(6, 6, 338, 236), 8), kGold, 2);
    letter(p, "PELICAN HEIST", Box(20, 30, 310, 36), kHeadline);
    letter(p,
           "A game for two headsets and four crooks.\nEvery bank, guard and dollar in it is made up.\n"
           "Play it in the pod, and nowhere near a real vault.",
           Box(24, 100, 302, 80), {.font = Font::SansBold, .fill = 0xE0E0F0, .lineSpacing = 1.8});
    return p;
}

Picture instructions(int page) {
    const char* headings[3] = {"THE JOB", "THE TOOLS", "THE GETAWAY"};
    const char* lines[3] = {"Shoot the targets of your own colour.\nThe compass points the way to the next.",
                            "Fire with the trigger, walk with the top button.\nLook where you want to go.",
                            "Crack the vault before the clock runs out.\nThe richest crook wins the night."};
    Picture p(320, 200, Paint::down({0x101838, kNight}));
    p.stroke(Shape::rectangle(Box(4, 4, 312, 192), 8), kGold, 2);
    letter(p, headings[page], Box(20, 16, 280, 34), kHeadline);
    letter(p, lines[page], Box(20, 80, 280, 60), {.font = Font::SansBold, .fill = 0xFFFFFF, .lineSpacing = 1.8});
    return p;
}

// The large font: 16 x 16 cells, 32 to a row, character code c at column c mod 32 and row c / 32.
// The symbols of the first cells and the pointer, drawn in a 16-pixel cell from its top left corner.
void symbols(Picture& p) {
    const Paint gold = Paint::down({0xFFF0A0, 0xF09020});
    const auto inCell = [](int cell, const Shape& shape) { return shape.moved({16.0 * cell, 0}); };
    const Shape rubOut =
        Shape::polygon({{2, 8}, {7, 3}, {7, 6}, {14, 6}, {14, 10}, {7, 10}, {7, 13}});  // an arrow back
    const Shape space = Shape::polygon({{2, 9}, {4, 9}, {4, 11}, {12, 11}, {12, 9}, {14, 9}, {14, 13}, {2, 13}});
    const Shape end = Shape::polygon({{2, 8}, {5, 5}, {7, 8}, {12, 2}, {15, 5}, {7, 13}});  // a tick
    for (const auto& [cell, shape] : {std::pair{0, rubOut}, std::pair{1, space}, std::pair{2, end}}) {
        p.fill(inCell(cell, shape), gold);
        p.stroke(inCell(cell, shape), 0x301000, 1);
    }
    const Point centre{16.0 * 16 + 8, 8};  // the name entry's pointer, a ring with a dot
    p.stroke(Shape::circle(centre, 5.5), 0xFFFFFF, 2);
    p.fill(Shape::circle(centre, 1.5), 0xFF3020);
}

Picture titleFont() {
    Picture p(512, 128);
    for (int code = 33; code < 127; ++code) {  // the printable ones; the rest stay blank but for the symbols
        const Box cell(16.0 * (code % 32) + 1, 16.0 * (code / 32) + 2, 14, 12);
        letter(p, std::string(1, char(code)), cell,
               {.font = Font::Bold, .fill = Paint::down({0xFFF0A0, 0xF09020}), .outline = 0x301000, .outlineWidth = 1});
    }
    symbols(p);
    return p;
}

}  // namespace

void saveAttract(Output& out) {
    const PixelOptions sixteen{.sixteenBit = true};
    saveBitmap(out, "bitmaps/TitleScr.16b", title(), sixteen);
    saveBitmap(out, "bitmaps/copyrite.16b", notice(), sixteen);
    for (int page = 0; page < 3; ++page)
        saveBitmap(out, "bitmaps/text" + std::to_string(page + 1) + ".16b", instructions(page), sixteen);
    const Picture font = titleFont();
    saveBitmap(out, "bitmaps/TitleTxt.16b", font, {.mask = kBlackMask, .sixteenBit = true});
    saveBitmap(out, "bitmaps/TitleTxt.vst", font, {.mask = kBlackMask});
}

}  // namespace pictures
