#include "content/korva/pictures/letters.h"

#include <cctype>

#include "games/KORVA/defs/bitmaps.h"

namespace pictures {
namespace {

constexpr double kCapitalHeight = 22;
constexpr double kBaseline = 26;
constexpr double kCommonWidth = 22;
constexpr double kEmboldening = 0.45;
// The settings menu draws letters at 0.4 of their size, which takes one row in two or three: every stroke across
// must be three rows deep or it may fall between them, as the foot of an E would.
constexpr double kThickening = 0.8;

Picture cell(int width = korva::kGlyphWidth) { return {width, korva::kGlyphHeight}; }

// Drawn four times, a little apart, so that the serifs and the strokes across survive the one bit and the scaling.
Picture& fillBold(Picture& picture, const Shape& shape) {
    return picture.fill(shape.moved({-kEmboldening, 0}) + shape.moved({kEmboldening, 0}) +
                            shape.moved({0, -kThickening}) + shape.moved({0, kThickening}),
                        kWhite);
}

Shape arrow(double fromX, double toX, double y) {
    return Shape::polygon({{toX, y},
                           {toX + 7, y - 6},
                           {toX + 7, y - 2},
                           {fromX, y - 2},
                           {fromX, y + 2},
                           {toX + 7, y + 2},
                           {toX + 7, y + 6}});
}

}  // namespace

Picture glyph(char character) {
    const bool letter = std::isalpha(static_cast<unsigned char>(character)) != 0;
    Picture picture = cell(letter ? korva::kLetterCellWidth : korva::kGlyphWidth);
    const Shape shape = textShape({&character, 1}, Font::SerifBold, kCapitalHeight);
    const Box bounds = shape.bounds();
    // Centred in its cell, and narrowed to the common width; M and W keep more of theirs, as the spacing of the
    // game's own words (GAME OVER) expects.
    const bool broad = character == 'M' || character == 'W' || character == 'm' || character == 'w';
    const double width = std::min(bounds.width, broad ? picture.width() - 2.0 : kCommonWidth);

    const Box place(std::floor((picture.width() - width) / 2), kBaseline + bounds.y, width, bounds.height);
    return fillBold(picture, shape.stretched(place));
}

Picture symbol(int number) {
    Picture picture = cell();
    switch (number) {
        case korva::Glyph::Hyphen: return picture.fill(Shape::rectangle({6, kBaseline - 14, 12, 5}), kWhite);
        case korva::Glyph::Blank: return picture.fill(Shape::rectangle({2, kBaseline - 1, 20, 3}), kWhite);
        case korva::Glyph::Delete: return picture.fill(arrow(21, 2, 15), kWhite);
        case korva::Glyph::End:
            picture.fill(arrow(16, 2, 20), kWhite);
            return picture.fill(Shape::rectangle({16, 6, 4, 16}), kWhite);
        default: return fillBold(picture, Shape::rectangle({9, 9, 6, 6}) + Shape::rectangle({9, 20, 6, 6}));
    }
}

Picture fontSheet() {
    constexpr int kColumns = 32, kRows = 4, kWidth = 8, kHeight = 16;
    return cellSheet(kColumns, kRows, Picture(kWidth, kHeight, kBlack), [](int code, Picture& picture) {
        if (code <= ' ' || code == 127) return;
        const std::string text(1, static_cast<char>(code));
        const double left = (kWidth - pixelTextWidth(text, Font::SansBold, 10)) / 2.0;
        drawPixelText(picture, text, {std::round(left) + 1, 13}, Font::SansBold, 10, kSoot * 3);
        drawPixelText(picture, text, {std::round(left), 12}, Font::SansBold, 10, kBone);
    });
}

}  // namespace pictures
