// The headset test's pictures, their list, and the digits with which each channel is numbered.
#include <cmath>

#include "content/kit/bitmap/bitmap_file.h"
#include "content/kit/picture/lettering.h"

namespace {

using namespace kit;

constexpr int kWidth = 640, kHeight = 480;
constexpr Point kCentre{kWidth / 2, kHeight / 2};
constexpr int kSquare = 40;
constexpr int kDigitWidth = 45, kDigitHeight = 60;
constexpr Point kDigitPlace{433, 370};  // where the program puts the number, on a PAL channel

const std::vector<Color> kBars = {kWhite, 0xFFFF00, 0x00FFFF, 0x00FF00, 0xFF00FF, 0xFF0000, 0x0000FF, kBlack};

std::vector<Color> greySteps(int steps) {
    std::vector<Color> greys;
    for (int step = 0; step < steps; ++step) greys.push_back(kWhite * (step / (steps - 1.0)));
    return greys;
}

void drawBars(Picture& picture, Box box, const std::vector<Color>& colors) {
    const double width = box.width / colors.size();
    for (double x = box.x; const Color color : colors) {
        picture.fill(Shape::rectangle({x, box.y, width, box.height}), color);
        x += width;
    }
}

void drawGrid(Picture& picture) {
    for (int x = 0; x <= kWidth; x += kSquare) picture.fill(Shape::rectangle(Box(x - 1, 0, 2, kHeight)), kWhite);
    for (int y = 0; y <= kHeight; y += kSquare) picture.fill(Shape::rectangle(Box(0, y - 1, kWidth, 2)), kWhite);
}

// Black and white lines, finer from left to right.
void drawGratings(Picture& picture, Box box) {
    constexpr int kLineWidths[] = {8, 5, 4, 2, 1};
    const double patch = box.width / std::size(kLineWidths);
    picture.fill(Shape::rectangle(box), kBlack);
    for (double left = box.x; const int line : kLineWidths) {
        for (int x = 0; x < patch; x += 2 * line)
            picture.fill(Shape::rectangle(Box(left + x, box.y, line, box.height)), kWhite);
        left += patch;
    }
}

// Wedges that blur together at the middle, the sooner the worse the focus.
void drawStar(Picture& picture, Point centre, double radius, int wedges) {
    picture.fill(Shape::circle(centre, radius), kBlack);
    const double pitch = 360.0 / wedges;
    for (int i = 0; i < wedges; ++i) {
        Shape wedge = Shape::arc(centre, radius, i * pitch, (i + 0.5) * pitch);
        wedge.lineTo(centre);
        picture.fill(wedge, kWhite);
    }
    picture.stroke(Shape::circle(centre, radius), kWhite, 2);
}

void drawCornerStars(Picture& picture, double inset, double radius) {
    for (const double x : {inset, kWidth - inset}) {
        for (const double y : {inset, kHeight - inset}) drawStar(picture, {x, y}, radius, 16);
    }
}

Picture withChannelPlate(Picture picture) {
    constexpr double kWordWidth = 130, kMargin = 6;
    const Box plate =
        Box(kDigitPlace.x - kWordWidth, kDigitPlace.y, kWordWidth + kDigitWidth, kDigitHeight).inset(-kMargin);
    picture.fill(Shape::rectangle(plate, kMargin), kBlack).stroke(Shape::rectangle(plate, kMargin), kWhite, 2);
    letter(picture, "CHANNEL", Box(kDigitPlace.x - kWordWidth, kDigitPlace.y, kWordWidth, kDigitHeight).inset(kMargin),
           {.font = Font::Techno, .size = 17});
    return picture;
}

Picture testCard() {
    Picture card(kWidth, kHeight, 0x585858);
    drawGrid(card);
    drawCornerStars(card, 60, 38);
    card.fill(Shape::circle(kCentre, 220), 0x182440).stroke(Shape::circle(kCentre, 220), kWhite, 3);
    letter(card, "GLOAMCAP", {200, 62, 240, 44}, {.font = Font::Techno, .size = 28, .tracking = 0.1});
    drawBars(card, {160, 120, 320, 80}, kBars);
    drawGratings(card, {120, 200, 400, 30});
    drawGratings(card, {120, 250, 400, 30});
    card.fill(Shape::rectangle({100, 239, 440, 2}), kWhite).fill(Shape::rectangle({319, 230, 2, 20}), kWhite);
    drawBars(card, {160, 280, 320, 70}, greySteps(8));
    letter(card, "L", {40, 200, 40, 80}, {.size = 36, .outlineWidth = 3});
    letter(card, "R", {560, 200, 40, 80}, {.size = 36, .outlineWidth = 3});
    return withChannelPlate(card);
}

Picture alignmentGrid() {
    Picture card(kWidth, kHeight, kBlack);
    drawGrid(card);
    for (const double radius : {80, 160, 238}) card.stroke(Shape::circle(kCentre, radius), 0x00FF00, 2);
    card.fill(Shape::rectangle({kCentre.x - 2, 0, 4, kHeight}) + Shape::rectangle({0, kCentre.y - 2, kWidth, 4}),
              0xFF0000);
    card.stroke(Shape::rectangle(card.box()), 0xFFFF00, 6);
    return withChannelPlate(card);
}

Picture colourBars() {
    Picture card(kWidth, kHeight);
    drawBars(card, card.box(), kBars);
    drawBars(card, {0, 300, kWidth, 40}, {kBars.rbegin(), kBars.rend()});
    return withChannelPlate(card);
}

Picture ramps() {
    constexpr double kStepsHeight = 120, kRampHeight = 60;
    Picture card(kWidth, kHeight, kBlack);
    drawBars(card, {0, 0, kWidth, kStepsHeight}, greySteps(16));
    for (double y = kStepsHeight; const Color color : {Color(0xFF0000), Color(0x00FF00), Color(0x0000FF), kWhite}) {
        card.fill(Shape::rectangle({0, y, kWidth, kHeight - y}), Paint::linear({0, 0}, {kWidth, 0}, {kBlack, color}));
        y += kRampHeight;
    }
    return withChannelPlate(card);
}

Picture focusChart() {
    Picture card(kWidth, kHeight, kBlack);
    drawStar(card, {kCentre.x, 200}, 150, 36);
    drawCornerStars(card, 72, 64);
    drawGratings(card, {0, 200, 160, 80});
    drawGratings(card, {480, 200, 160, 80});
    return withChannelPlate(card);
}

Picture whiteField() { return Picture(kWidth, kHeight, kWhite); }

// Five to a row.
Picture digits() {
    Picture sheet(5 * kDigitWidth, 2 * kDigitHeight, kBlack);
    for (int digit = 0; digit < 10; ++digit) {
        const Box cell(digit % 5 * kDigitWidth, digit / 5 * kDigitHeight, kDigitWidth, kDigitHeight);
        letter(sheet, std::to_string(digit), cell.inset(3), {.font = Font::Techno, .size = 44, .fill = 0xFFFF00});
    }
    return sheet;
}

// All are on the boards at once, so only those with fine shades get 32 bits a pixel.
constexpr struct {
    const char* file;
    const char* description;
    Picture (*draw)();
    bool hasShades;
} kCards[] = {
    {"testcard.vst", "General test card", testCard, true},
    {"grid.vst", "Grid, for alignment and distortion", alignmentGrid, false},
    {"bars.vst", "Colour bars", colourBars, false},
    {"ramps.vst", "Grey steps and colour ramps", ramps, true},
    {"focus.vst", "Stars and gratings, for focus", focusChart, false},
    {"white.vst", "White, for backlights and dead pixels", whiteField, false},
};

}  // namespace

int main(int argc, char** argv) {
    return generate(argc, argv, {.directory = "QMT", .boardBudget = 5 << 20}, [](Output& out) {
        std::string list = "; The pictures of the headset test, " + std::to_string(kWidth) + " x " +
                           std::to_string(kHeight) + " each.\n";
        for (const auto& [file, description, draw, hasShades] : kCards) {
            saveBitmap(out, std::string("bitmaps/") + file, draw(), {.sixteenBit = !hasShades});
            list += std::string("\nBITMAP_NAME: bitmaps\\") + file + "\nSHORT_DESCRIPTION: " + description + "\n";
        }
        out.writeText("bitmaps/bitmaps.cfg", list);
        saveBitmap(out, "bitmaps/numbers.vst", digits());
    });
}
