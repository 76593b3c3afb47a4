// Points, lines and filled shapes.
#pragma once

#include <vector>

#include "boards/graphics/render/canvas.h"

namespace boards::graphics {

struct Point {
    int x = 0;
    int y = 0;
};

struct Pen {
    std::uint32_t colour = kWhite;
    std::uint32_t pattern = 0xFFFFFFFF;  // a bit a pixel along each line, from the top bit
};

// Its sides start at `left` and `right` and move by their steps each row, all with kFractionBits below the point.
struct Trapezoid {
    static constexpr int kFractionBits = 16;

    std::int64_t left;
    std::int64_t right;
    std::int64_t leftStep;
    std::int64_t rightStep;
    std::int64_t top;
    int height;
};

// The rectangle that has both points as corner pixels.
Rect spanning(Point a, Point b);

void drawPoint(const Canvas& canvas, Point at, std::uint32_t colour);
void drawLine(const Canvas& canvas, Point from, Point to, const Pen& pen);
void drawRectangle(const Canvas& canvas, Point corner, Point opposite, const Pen& pen);
void drawCircle(const Canvas& canvas, Point centre, int radius, std::uint32_t colour);
void drawImage(const Canvas& canvas, const pc::Image& image, Point topLeft);

void fillRectangle(const Canvas& canvas, const Rect& area, std::uint32_t colour, unsigned opacity = kOpaque);
void fillCircle(const Canvas& canvas, Point centre, int radius, std::uint32_t colour);
void fillTrapezoid(const Canvas& canvas, const Trapezoid& shape, std::uint32_t colour);

// A fill of a whole canvas in one colour that is laid a row at a time, when something first needs that row.
struct OwedFill {
    Canvas canvas;
    std::uint32_t colour = kBlack;
    std::vector<bool> rows;  // true where the fill is still owed

    void lay(int top, int bottom);

    // Lays the owed rows of `area`, at most 32 high, only outside its columns, and returns which of them were owed, a
    // bit a row from its top. They are owed no longer: the caller lays them within `area`.
    std::uint32_t layBeside(const Rect& area);

private:
    // Calls `lay(first, last)` for each run of owed rows between `top` and `bottom`, once they are no longer owed.
    void takeRows(int top, int bottom, auto lay);
};

// The pixels of as much of the area as lies on the canvas.
pc::Image copyOf(const Canvas& canvas, const Rect& area);

}  // namespace boards::graphics
