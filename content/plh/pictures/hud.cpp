#include "content/plh/pictures/hud.h"

#include <cmath>
#include <numbers>
#include <string>

#include "content/kit/bitmap/bitmap_file.h"
#include "content/kit/picture/lettering.h"
#include "content/kit/picture/picture.h"

namespace pictures {
namespace {

using namespace kit;

constexpr Color kSeatColours[4] = {0xFF2828, 0xFFD020, 0x3060FF, 0x28C828};
constexpr Color kGold = 0xF0C040, kNight = 0x0A1028;

void save(Output& out, const std::string& name, const Picture& picture, bool masked = true) {
    PixelOptions options{.sixteenBit = true};
    if (masked) options.mask = kBlackMask;
    saveBitmap(out, "bitmaps/" + name + ".16b", picture, options);
}

Picture crossHair(bool open) {
    Picture p(16, 16);
    p.stroke(Shape::circle({8, 8}, 6), 0x60FF60, 1.5);
    if (open) {
        for (const auto& [a, b] : {std::pair{Point{8, 0}, Point{8, 4}},
                                   {Point{8, 12}, Point{8, 16}},
                                   {Point{0, 8}, Point{4, 8}},
                                   {Point{12, 8}, Point{16, 8}}})
            p.stroke(Shape::line({a, b}), 0x60FF60, 1.5);
    }
    p.fill(Shape::circle({8, 8}, 1.2), 0xFFFFFF);
    return p;
}

Picture pointer() {
    Picture p(16, 16);
    p.fill(Shape::polygon({{1, 1}, {13, 7}, {8, 8}, {12, 14}, {10, 15}, {6, 9}, {2, 13}}), 0xFFFFFF);
    p.stroke(Shape::polygon({{1, 1}, {13, 7}, {8, 8}, {12, 14}, {10, 15}, {6, 9}, {2, 13}}), 0x202020, 1);
    return p;
}

// Sixteen arrows lying on the floor, four to a row: arrow s turns (s + 0.75) sixteenths of a turn clockwise.
Picture compassSheet() {
    Picture sheet(256, 128);
    for (int s = 0; s < 16; ++s) {
        const double turn = (s + 0.75) * 22.5;
        const Point centre{64.0 * (s & 3) + 32, 32.0 * (s >> 2) + 16};
        const Shape arrow = Shape::polygon({{0, -26}, {16, -4}, {6, -4}, {6, 24}, {-6, 24}, {-6, -4}, {-16, -4}})
                                .turned(turn)
                                .scaled(1, 0.55)
                                .moved(centre);
        emblazon(sheet, arrow, {.fill = Paint::down({0xFF6040, 0xC01010}), .outline = 0xFFE0C0, .outlineWidth = 1});
    }
    return sheet;
}

Picture targetIcon(Color colour) {
    Picture p(16, 16);
    p.fill(Shape::circle({8, 8}, 7.5), 0xF0F0F0);
    p.fill(Shape::circle({8, 8}, 5.5), colour);
    p.fill(Shape::circle({8, 8}, 3.5), 0xF0F0F0);
    p.fill(Shape::circle({8, 8}, 1.8), colour);
    return p;
}

Picture heart() {
    Picture p(16, 16);
    emblazon(p, Shape::path("M8 14 C2 9 0 6 2 3 C4 0 7 2 8 4 C9 2 12 0 14 3 C16 6 14 9 8 14 Z"),
             {.fill = Paint::down({0xFF6070, 0xC01020}), .outline = 0x400008, .outlineWidth = 0.8});
    return p;
}

// Ten digits and a colon, 19 x 29 each, in the timer's amber.
Picture digits() {
    Picture p(209, 29);
    for (int k = 0; k < 11; ++k) {
        const std::string glyph = k < 10 ? std::string(1, char('0' + k)) : ":";
        letter(p, glyph, Box(19.0 * k, 2, 19, 25), {.font = Font::Techno, .fill = Paint::down({0xFFE080, 0xFF9000})});
    }
    return p;
}

// The small font: digits and "$" on the first row, capitals on the second, the seat badges after the digits and
// the crew's portraits below.
Picture scoreFont() {
    Picture p(256, 64);
    const Lettering small{.font = Font::Techno, .fill = 0xFFFFFF};
    for (int d = 0; d < 10; ++d) letter(p, std::string(1, char('0' + d)), Box(8.0 * d, 3, 8, 10), small);
    letter(p, "$", Box(96, 3, 8, 10), {.font = Font::Techno, .fill = kGold});
    for (int c = 0; c < 26; ++c) letter(p, std::string(1, char('A' + c)), Box(8.0 * c, 19, 8, 10), small);
    for (int seat = 0; seat < 4; ++seat) {
        const double x = 16.0 * (seat + 5) + 64;
        p.fill(Shape::rectangle(Box(x + 1, 1, 14, 14), 3), kSeatColours[seat]);
        letter(p, std::to_string(seat + 1), Box(x + 3, 4, 10, 8), {.font = Font::Techno, .fill = 0x000000});
    }
    constexpr Color kFaces[4][2] = {
        {0x1A1A20, 0xD02020}, {0xF0C800, 0x505560}, {0x2A5AD8, 0x3A2A20}, {0x30B050, 0xB03018}};
    for (int who = 0; who < 4; ++who) {
        const double x = 48.0 * who;
        p.fill(Shape::rectangle(Box(x + 1, 33, 46, 30), 4), kSeatColours[who]);
        p.fill(Shape::ellipse(Box(x + 14, 38, 20, 24)), 0xD8A07A);
        p.fill(Shape::ellipse(Box(x + 12, 34, 24, 12)), kFaces[who][0]);  // the hat that tells them apart
        p.fill(Shape::rectangle(Box(x + 10, 56, 28, 7)), kFaces[who][1]);
    }
    return p;
}

Picture puff(double spread) {
    Picture p(16, 16);
    for (int blob = 0; blob < 5; ++blob) {
        const double a = blob * 1.3;
        p.fill(Shape::circle({8 + spread * std::cos(a), 8 + spread * std::sin(a)}, 4.5 - spread * 0.3),
               Paint::radial({8, 8}, 8, {0xD0D0D0, 0x707070}));
    }
    return p;
}

// Frame k of 11: the fireball swells, whitens at its heart and breaks into smoke.
Picture explosion(int k) {
    Picture p(64, 64);
    const double t = k / 10.0, radius = 8 + 22 * std::sqrt(t);
    const Color core = t < 0.6 ? Color(0xFFFFD0) : Color(0x806040);
    p.fill(Shape::star({32, 32}, radius + 3, radius * 0.7, 11).turned(k * 9.0, {32, 32}),
           Paint::radial({32, 32}, radius + 3, {core, 0xFFA020, t < 0.7 ? Color(0xC02000) : Color(0x404040)}));
    return p;
}

Picture message(const std::string& text, int width, int height, Color from, Color to) {
    Picture p(width, height);
    p.fill(Shape::rectangle(Box(2, 2, width - 4.0, height - 4.0), 10), Paint::down({0x202840, 0x080C18}));
    p.stroke(Shape::rectangle(Box(3, 3, width - 6.0, height - 6.0), 9), kGold, 2);
    letter(p, text, Box(12, 10, width - 24.0, height - 20.0),
           {.font = Font::Bold, .fill = Paint::down({from, to}), .outline = 0x000000, .outlineWidth = 1.5});
    return p;
}

// A white flash, with the turbo sign in its corner: photographs take its first pixel, the sign its corner.
Picture flash() {
    Picture p(282, 54, 0xFFFFFF);
    p.fill(Shape::rectangle(Box(0, 0, 80, 16)), Paint::down({0xFFF060, 0xFF8000}));
    p.set(0, 0, 0xFFFFFF);
    letter(p, "TURBO", Box(4, 2, 72, 12), {.font = Font::Techno, .fill = 0x202020});
    letter(p, "SMILE FOR THE CAMERA!", Box(90, 16, 186, 24), {.font = Font::Bold, .fill = 0xC01010});
    return p;
}

// A board of plain wood: sixteen bits have no dark shades to grade it through, and would turn them blue.
Picture sign(const std::string& text, Color colour) {
    Picture p(214, 114);
    p.fill(Shape::rectangle(Box(4, 4, 206, 106), 12), Color(0x6A4428));
    p.stroke(Shape::rectangle(Box(6, 6, 202, 102), 10), kGold, 3);
    letter(p, text, Box(18, 36, 178, 42),
           {.font = Font::Heavy, .fill = colour, .outline = 0x000000, .outlineWidth = 2});
    return p;
}

Picture smallDollar() {
    Picture p(24, 24);  // stored round it as the record's mask colour, (192, 176, 144)
    letter(p, "$", Box(3, 2, 18, 20), {.font = Font::Bold, .fill = kGold, .outline = 0x604000, .outlineWidth = 1});
    return p;
}

}  // namespace

void saveHud(Output& out) {
    save(out, "smoke01", puff(2));
    save(out, "smoke02", puff(4));
    save(out, "bl2x2", Picture(2, 2, Color(kNight)), false);
    save(out, "xhair1", crossHair(false));
    save(out, "xhair2", crossHair(true));
    save(out, "pointer", pointer());
    save(out, "redarrow", compassSheet());
    const char* icons[4] = {"redicon", "yelicon", "bluicon", "greicon"};
    for (int seat = 0; seat < 4; ++seat) save(out, icons[seat], targetIcon(kSeatColours[seat]));
    save(out, "hrticon", heart());
    save(out, "digits", digits());
    save(out, "scoretxt", scoreFont());
    for (int k = 0; k < 11; ++k) {
        const std::string number = (k + 1 < 10 ? "0" : "") + std::to_string(k + 1);
        save(out, "EXP" + number, explosion(k));
        save(out, "EXP2" + number, explosion(std::min(10, k + 1)));
    }
    save(out, "pop_lc", message("LEVEL\nCOMPLETE", 184, 106, 0xFFF080, 0xFF9000));
    save(out, "pop_go", message("GAME OVER", 268, 74, 0xFF8080, 0xC00000));
    save(out, "flash", flash(), false);
    save(out, "beginner", sign("BEGINNER", 0x80FF80));
    save(out, "advanced", sign("ADVANCED", 0xFF8060));
    saveBitmap(out, "bitmaps/dollar.16b", smallDollar(), {.mask = StoredColor{192, 176, 144}, .sixteenBit = true});
    Picture grid(16, 16, Color(0x000000));
    grid.stroke(Shape::rectangle(Box(0.5, 0.5, 15, 15)), 0x2060A0, 1);
    save(out, "grid2", grid);
}

}  // namespace pictures
