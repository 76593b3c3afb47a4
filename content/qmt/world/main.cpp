// The tracker world: a wall of the room, the marks on the walls, and the figure that follows a hand.
// The program gives these models no light, so their shading is baked. A wall and its marks are seen from -y.
#include "content/kit/mesh/model_file.h"
#include "content/kit/mesh/relief.h"
#include "content/kit/mesh/solids.h"
#include "content/kit/picture/font.h"

namespace {

using namespace kit;

constexpr double kWallSize = 10000;
constexpr int kSquaresAcross = 10;  // of a metre each
constexpr double kMarkSize = 800, kMarkDepth = 160, kMarkClearance = 60;

struct Axis {
    const char* letter;
    const char* file;
    Color color;
    Angles fromUpright;
};
constexpr Axis kAxes[] = {
    {"X", "models/x.bin", 0xFF5040, {.turn = -90, .pitch = -90}},
    {"Y", "models/y.bin", 0x50E860, {.pitch = -90}},
    {"Z", "models/z.bin", 0x58A8FF, {}},
};

Mesh panel(Box box, double y, Color color) { return cutOut(Shape::rectangle(box), color).moved({0, y, 0}); }

// Darker towards its edges, which shows where one wall meets the next.
Mesh gridWall() {
    constexpr double kHalf = kWallSize / 2, kSquare = kWallSize / kSquaresAcross;
    constexpr double kLineWidth = 24, kCentreLineWidth = 44, kLineRise = 10;
    const auto pointAt = [](double u, double v) { return Vec3(mix(-kHalf, kHalf, u), 0, mix(-kHalf, kHalf, v)); };
    const auto chequer = [](const Face& face) {
        const Vec3 square = (face.centre() + Vec3(kHalf, 0, kHalf)) * (1 / kSquare);
        return Surface((static_cast<int>(square.x) + static_cast<int>(square.z)) % 2 == 0 ? 0x24365C : 0x1C2A4A);
    };
    const auto vignette = [](Vec3 at, Vec3) { return kWhite * mix(1.0, 0.45, dot(at, at) / (2 * kHalf * kHalf)); };
    Mesh wall = sheet(kSquaresAcross, kSquaresAcross, pointAt, kWhite).painted(chequer).shaded(vignette);

    for (int line = 0; line <= kSquaresAcross; ++line) {
        const bool central = line == kSquaresAcross / 2;
        const double width = central ? kCentreLineWidth : kLineWidth;
        const double start = line * kSquare - kHalf - width / 2;
        const double y = central ? -2 * kLineRise : -kLineRise;
        const Color color = central ? 0xE8C060 : 0x68A0C8;
        wall += panel({start, -kHalf, width, kWallSize}, y, color) + panel({-kHalf, start, kWallSize, width}, y, color);
    }
    return wall;
}

Shape centredLetter(const char* letter, double size) {
    return textShape(letter, Font::SansBold, size).fitted({-size / 2, -size / 2, size, size});
}

Mesh mark(const Shape& shape, Color color) {
    return relief(shape, kMarkDepth, color, color * 0.5).moved({0, -kMarkDepth - kMarkClearance, 0});
}

constexpr double kSignArm = 300, kSignHalfStroke = 80;

Shape minusSign() { return Shape::rectangle({-kSignArm, -kSignHalfStroke, 2 * kSignArm, 2 * kSignHalfStroke}); }

Shape plusSign() {
    std::vector<Point> corners;
    for (const Point arm : {Point{1, 0}, {0, 1}, {-1, 0}, {0, -1}}) {
        const Point side = Point{-arm.y, arm.x} * kSignHalfStroke;
        corners.insert(corners.end(), {arm * kSignArm - side, arm * kSignArm + side, arm * kSignHalfStroke + side});
    }
    return Shape::polygon(corners);
}

// Three lettered arrows from a ball, a hand's breadth long.
Mesh handFigure() {
    constexpr double kShaft = 75, kTip = 105, kLetterAt = 125, kLetterSize = 26, kLetterDepth = 5;
    constexpr int kSides = 12;
    Mesh figure = ellipsoid({16, 16, 16}, kSides, 0xF0F0F0);
    for (const Axis& axis : kAxes) {
        const Placement along = Placement::turned(axis.fromUpright);
        figure +=
            (cylinder(5, 0, kShaft, kSides, axis.color) + cone(12, kShaft, kTip, kSides, axis.color)).placed(along);
        const Mesh letter = relief(centredLetter(axis.letter, kLetterSize), kLetterDepth,
                                   Surface(axis.color).twoSided(), axis.color * 0.6);
        figure += letter.moved(along.up * kLetterAt);
    }
    const Vec3 light = unit({-0.3, -0.7, 0.65});
    return figure.shaded([&](Vec3, Vec3 normal) { return kWhite * (0.72 + 0.28 * dot(normal, light)); });
}

}  // namespace

int main(int argc, char** argv) {
    return generate(argc, argv, {.directory = "QMT"}, [](Output& out) {
        for (const Axis& axis : kAxes)
            saveModel(out, axis.file, mark(centredLetter(axis.letter, kMarkSize), axis.color));
        saveModel(out, "models/plus.bin", mark(plusSign(), kWhite));
        saveModel(out, "models/minus.bin", mark(minusSign(), kWhite));
        saveModel(out, "models/gridwall.bin", gridWall());
        saveModel(out, "models/targ.bin", handFigure());
    });
}
