#include "content/vk7/arena/emblems.h"

namespace temple {
namespace {

Shape rosette(const Shape& petal, int petals) {
    Shape shape;
    for (int i = 0; i < petals; ++i) shape += petal.turned(kFullTurn * i / petals);
    return shape;
}

Shape flame() {
    return Shape::path(
        "M 50 0 Q 78 26 66 52 Q 78 48 80 32 Q 102 66 84 92 Q 72 108 50 108 Q 22 108 12 84 Q 4 62 24 38 Q 24 54 34 58 "
        "Q 28 36 42 22 Q 50 12 50 0 Z M 50 62 Q 34 80 38 90 Q 50 104 62 90 Q 66 80 50 62 Z");
}

Shape snowflake() {
    return rosette(Shape::path("M 0 0 L -5 -9 L -4 -24 L -17 -35 L -12 -41 L -4 -35 L 0 -54 L 4 -35 L 12 -41 L 17 -35 "
                               "L 4 -24 L 5 -9 Z"),
                   6);
}

Shape tree() {
    return Shape::path(
        "M 0 0 L 24 32 L 12 32 L 36 60 L 20 60 L 46 88 L 8 88 L 10 108 L -10 108 L -8 88 L -46 88 L -20 60 L -36 60 "
        "L -12 32 L -24 32 Z");
}

Shape sun() { return Shape::circle({}, 25) + rosette(Shape::polygon({{-10, -30}, {0, -56}, {10, -30}}), 8); }

}  // namespace

Shape emblemOf(Side side, Box box) {
    constexpr Shape (*kEmblems[])() = {flame, snowflake, tree, sun};
    return kEmblems[side]().fitted(box);
}

Shape wyvornEmblem(Box box) {
    return Shape::path(
               "M 2 30 L 14 22 L 20 20 L 34 8 L 28 22 L 36 20 L 31 28 Q 33 42 42 48 Q 48 30 46 14 L 42 6 L 52 10 "
               "Q 84 -2 112 16 Q 96 18 100 34 Q 84 30 84 48 Q 70 44 68 60 Q 78 74 92 72 Q 102 68 100 60 L 94 60 "
               "L 104 46 L 113 60 L 107 60 Q 108 80 90 82 Q 74 82 62 76 L 56 84 L 60 92 L 40 92 L 48 86 L 46 76 "
               "Q 24 68 24 52 Q 24 42 20 37 L 8 41 L 7 38 L 16 32 L 3 34 Z")
        .fitted(box);
}

Shape eggEmblem(Box box) { return eggOutline().fitted(box); }

Shape quillEmblem(Box box) { return quillOutline().fitted(box); }

Shape rune(int number, Box box) {
    constexpr const char* kRunes[] = {
        "M 0 6 L 0 0 L 4 0 L 4 4 L 2 4 L 2 2",
        "M 0 0 Q 2 6 4 0 M 2 3 L 2 6 M 0 6 L 4 6",
        "M 4 0 Q -3 3 4 6 M 3 3 L 4 3",
        "M 0 3 L 2 0 L 4 3 Z M 0 6 L 4 6",
        "M 0 6 L 0 3 Q 2 -3 4 3 L 4 6 M 2 4 L 2 6",
        "M 0 2 L 2 0 L 4 2 M 0 6 L 2 4 L 4 6",
        "M 2 0 Q 6 2 2 4 Q -2 2 2 0 M 0 6 L 4 6",
        "M 0 0 L 4 0 L 2 3 L 2 6 M 0 3 L 0 6",
    };
    return Shape::path(kRunes[number % std::size(kRunes)]).stretched(box);
}

}  // namespace temple
