#include "content/vk7/pictures/stencils.h"

namespace pictures {
namespace {

// Pen strokes three pixels wide. They run straight or at 45 degrees, so that the digits stay clean when the
// count-down enlarges them fivefold.
constexpr const char* kClockStrokes[] = {
    "M 4 1.5 L 9 1.5 L 11.5 4 L 11.5 17 L 9 19.5 L 4 19.5 L 1.5 17 L 1.5 4 Z",
    "M 2.5 5.5 L 6.5 1.5 L 6.5 19.5 M 2.5 19.5 L 10.5 19.5",
    "M 1.5 5 L 1.5 4 L 4 1.5 L 9 1.5 L 11.5 4 L 11.5 7 L 1.5 17 L 1.5 19.5 L 11.5 19.5",
    // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): the strokes of a 3 and an 8 go on over two lines
    "M 1.5 4 L 4 1.5 L 9 1.5 L 11.5 4 L 11.5 7.5 L 8.5 10.5 L 5.5 10.5 M 8.5 10.5 L 11.5 13.5 L 11.5 17 L 9 19.5 "
    "L 4 19.5 L 1.5 17",
    "M 1.5 1.5 L 1.5 11 L 4 13.5 L 11.5 13.5 M 9.5 4.5 L 9.5 19.5",
    "M 11.5 1.5 L 1.5 1.5 L 1.5 9.5 L 9 9.5 L 11.5 12 L 11.5 17 L 9 19.5 L 4 19.5 L 1.5 17",
    "M 9.5 1.5 L 4 1.5 L 1.5 4 L 1.5 17 L 4 19.5 L 9 19.5 L 11.5 17 L 11.5 12 L 9 9.5 L 1.5 9.5",
    "M 1.5 1.5 L 11.5 1.5 L 11.5 6 L 5.5 12 L 5.5 19.5",
    "M 4 1.5 L 9 1.5 L 11.5 4 L 11.5 7.5 L 8.5 10.5 L 4.5 10.5 L 1.5 7.5 L 1.5 4 Z M 8.5 10.5 L 11.5 13.5 L 11.5 17 "
    "L 9 19.5 L 4 19.5 L 1.5 17 L 1.5 13.5 L 4.5 10.5",
    "M 3.5 19.5 L 9 19.5 L 11.5 17 L 11.5 4 L 9 1.5 L 4 1.5 L 1.5 4 L 1.5 9 L 4 11.5 L 11.5 11.5",
};

// The game spaces letters by their cells, in which a plain stem would stand alone.
constexpr const char* kSerifedI =
    "M 3 1 L 14 1 L 14 4 L 11 4 L 11 13 L 14 13 L 14 16 L 3 16 L 3 13 L 6 13 L 6 4 L 3 4 Z";

}  // namespace

// Widened to fill its cell, with both sides on whole pixels so that stems come out equally thick.
Picture glyph(Bitmap bitmap, char character) {
    constexpr double kCapitalHeight = 15, kBaseline = 16, kWidening = 1.2, kEmboldening = 0.4;
    Picture picture = blank(bitmap);
    if (character == 'I') return picture.fill(Shape::path(kSerifedI), kWhite);

    const Shape shape = textShape({&character, 1}, Font::Techno, kCapitalHeight).moved({0, kBaseline});
    Box place = shape.bounds();
    place.width = std::min(std::round(place.width * kWidening), picture.width() - 2.0);
    place.x = std::floor((picture.width() - place.width) / 2);
    const Shape placed = shape.stretched(place);
    return picture.fill(placed.moved({-kEmboldening, 0}) + placed.moved({kEmboldening, 0}), kWhite);
}

Picture clockDigit(int digit) {
    return blank(games::nth(Bitmap::TimerDigit0, digit)).stroke(Shape::path(kClockStrokes[digit]), kWhite, 3);
}

Picture clockColon() {
    return blank(Bitmap::Colon).fill(Shape::rectangle({0, 0, 3, 3}) + Shape::rectangle({0, 9, 3, 3}), kWhite);
}

Picture keyCap(Bitmap bitmap, std::string_view word) {
    Picture picture = blank(bitmap);
    picture.fill(tabletShape(picture.box(), 2.5), kWhite);
    const double left = (picture.width() - pixelTextWidth(word, Font::SansBold, 11)) / 2;
    drawPixelText(picture, word, {left, 12}, Font::SansBold, 11, kBlack);
    return picture;
}

Picture message(Bitmap bitmap, std::string_view text) {
    Picture picture = blank(bitmap);
    constexpr double kMargin = 6;
    letter(picture, text, Box(kMargin, 0, picture.width() - 2 * kMargin, picture.height()),
           {.font = Font::Techno, .size = 14, .tracking = 0.05});
    return picture;
}

// The sign is seen small, so the letters take all the room there is.
Picture nameSign(Bitmap bitmap, std::string_view name) {
    Picture picture = blank(bitmap);
    return picture.fill(textShape(name, Font::Bold, 1, 0.08).stretched(picture.box()), kWhite);
}

Picture gameOver() {
    Picture picture = blank(Bitmap::GameOver);
    letter(picture, "GAME OVER", {0, 13, 258, 43}, {.font = Font::Heavy, .tracking = 0.04, .slant = 0.16});

    const Shape blade = Shape::polygon({{0, 0}, {119, -2.5}, {116, 0}, {119, 2.5}});
    const Shape rule = blade + blade.mirrored(129) + Shape::star({129, 0}, 6, 4, 4);
    return picture.fill(rule.moved({0, 5.5}) + rule.moved({0, 63.5}), kWhite);
}

}  // namespace pictures
