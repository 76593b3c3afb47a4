#include <string>

#include "content/kit/bitmap/bitmap_file.h"
#include "content/kit/picture/lettering.h"
#include "content/kit/picture/picture.h"
#include "content/plh/pictures/hud.h"
#include "games/PLH/defs/pictures.h"

namespace pictures {
namespace {

using namespace kit;

constexpr int kSide = 128;
constexpr Color kSeatColours[4] = {0xFF2828, 0xFFD020, 0x3060FF, 0x28C828};

Picture bullseye(Color colour, bool shot) {
    Picture p(kSide, kSide, Color(0xF4F4F4));
    for (int ring = 0; ring < 4; ++ring)
        p.fill(Shape::circle({64, 64}, 60 - ring * 15.0),
               ring % 2 ? Color(0xF4F4F4) : (shot ? Color(0x303030) : colour));
    if (shot) p.stroke(Shape::line({{20, 30}, {64, 64}, {100, 110}}), 0x101010, 4);
    return p;
}

Picture lettered(const std::string& text, Color ground, Color ink, Font font = Font::SerifBold) {
    Picture p(kSide, kSide, ground);
    p.stroke(Shape::rectangle(Box(4, 4, 120, 120), 6), ink, 3);
    letter(p, text, Box(12, 30, 104, 68), {.font = font, .fill = ink, .outline = 0x000000, .outlineWidth = 1});
    return p;
}

Picture stars() {
    Picture p(kSide, kSide, Color(0x02030A));
    unsigned seed = 12345;
    for (int star = 0; star < 90; ++star) {
        seed = seed * 1103515245u + 12345u;
        const double x = (seed >> 8) % kSide, y = (seed >> 16) % kSide;
        p.fill(Shape::circle({x + 0.5, y + 0.5}, star % 7 == 0 ? 1.2 : 0.6),
               star % 5 == 0 ? Color(0xC0D0FF) : Color(0xFFFFFF));
    }
    return p;
}

Picture portrait(int who, bool mono) {
    constexpr Color kHats[4] = {0x1A1A20, 0xF0C800, 0x2A5AD8, 0x30B050};
    Picture p(kSide, kSide, mono ? Color(0x606060) : kSeatColours[who]);
    p.fill(Shape::ellipse(Box(34, 30, 60, 76)), mono ? Color(0xB0B0B0) : Color(0xD8A07A));
    p.fill(Shape::ellipse(Box(28, 14, 72, 36)), mono ? Color(0x404040) : kHats[who]);
    const char* names[4] = {"JIM", "EDDY", "HOAGIE", "CLAUDIA"};
    letter(p, names[who], Box(6, 108, 116, 16),
           {.font = Font::Bold, .fill = 0xFFFFFF, .outline = 0x000000, .outlineWidth = 1});
    return p;
}

Picture carpet() {
    Picture p(kSide, kSide, Color(0x7A1F2B));
    for (int k = 0; k < 4; ++k)
        p.stroke(Shape::rectangle(Box(8 + 16.0 * k, 8 + 16.0 * k, 112 - 32.0 * k, 112 - 32.0 * k)), 0xC8A050, 2);
    return p;
}

Picture doorPlate(bool second) {
    Picture p(kSide, kSide, Color(0x8C949E));
    for (int rivet = 0; rivet < 8; ++rivet) p.fill(Shape::circle({8 + 16.0 * rivet, 8}, 2.5), 0x3A4048);
    letter(p, second ? "VAULT" : "STAFF\nONLY", Box(10, 40, 108, 48), {.font = Font::Bold, .fill = 0x202020});
    return p;
}

}  // namespace

void saveTextures(Output& out) {
    std::string list;
    // Drawn at 128 texels and stored at 64, which is as much as the boards' memory spares beside the bitmaps.
    const auto add = [&](std::string_view file, const Picture& picture, std::string_view wrap) {
        Picture stored(kSide / 2, kSide / 2);
        stored.drawScaled(picture, stored.box());
        saveTexture(out, "textures/" + std::string(file) + ".16t", stored, {.sixteenBit = true});
        list += std::string(file) + " 0 " + std::string(file) + " 1 1 0.0256 0.0256 0 0 0 " + std::string(wrap) + "\n";
    };
    add("logo", lettered("PELICAN\nHEIST", 0x0A1028, 0xF0C040), "XZ");
    add("stars", stars(), "XY");
    add("cheesy4", lettered("FIRST\nNATIONAL", 0x1A2A4A, 0xE0E0E0), "XZ");
    add("door", doorPlate(false), "XZ");
    add("door2", doorPlate(true), "XZ");
    const char* targets[4] = {"TargRed", "TargYel", "TargBlu", "TargGrn"};
    for (int seat = 0; seat < 4; ++seat) add(targets[seat], bullseye(kSeatColours[seat], false), "XZ");
    add("bonus", bullseye(0xF0C040, false), "XZ");
    add("gantry", lettered("DANGER\nHIGH VOLTAGE", 0xF0C000, 0x101010, Font::Bold), "XZ");
    add("poster1", lettered("SAVE\nWITH US", 0x2A5A3A, 0xF0F0E0), "XZ");
    add("poster2", lettered("EMPLOYEE\nOF THE\nMONTH", 0x3A2A5A, 0xF0E0A0), "XZ");
    add("poster3", lettered("NO\nLOITERING", 0x5A1A1A, 0xFFFFFF), "XZ");
    const char* crew[4] = {"jim", "eddy", "hoag", "clau"};
    for (int who = 0; who < 4; ++who) add(crew[who], portrait(who, false), "XZ");
    for (int who = 0; who < 4; ++who) add(std::string("mono") + crew[who], portrait(who, true), "XZ");
    add("poster4", lettered("WANTED", 0xE8DCC0, 0x402010), "XZ");
    add("drumlogo", lettered("DRUM\nSAFES", 0x202020, 0xC8A050), "XZ");
    add("qulogo", lettered("QUICK\nLOANS", 0x0A3A6A, 0xFFFFFF), "XZ");
    add("carpet", carpet(), "XY");
    const char* shot[4] = {"TargRedS", "TargYelS", "TargBluS", "TargGrnS"};
    for (int seat = 0; seat < 4; ++seat) add(shot[seat], bullseye(kSeatColours[seat], true), "XZ");
    add("bonusS", bullseye(0xF0C040, true), "XZ");
    out.writeText("textures/plh.tsc", list);
}

}  // namespace pictures
