// Outlines to fill or stroke. A shape is a value: moving or turning it gives a new one.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "content/kit/base/point.h"

namespace kit {

struct Shape {
    struct Contour {
        std::vector<Point> points;
        bool closed = true;
    };
    std::vector<Contour> contours;

    static Shape rectangle(Box box, double cornerRadius = 0);
    static Shape circle(Point centre, double radius);
    static Shape ellipse(Box box);
    // Open; 0 degrees is to the right and angles grow clockwise.
    static Shape arc(Point centre, double radius, double from, double to);
    static Shape polygon(std::vector<Point> corners);
    static Shape line(std::vector<Point> points);
    static Shape star(Point centre, double outerRadius, double innerRadius, int tips);
    // SVG path data with the absolute commands M, L, Q, C and Z: "M 0 9 Q 5 0 9 9 Z".
    static Shape path(std::string_view data);

    void moveTo(Point point);
    void lineTo(Point point);
    void curveTo(Point control, Point end);
    void curveTo(Point control1, Point control2, Point end);

    [[nodiscard]] Box bounds() const;
    [[nodiscard]] Shape warped(const std::function<Point(Point)>& warp) const;
    [[nodiscard]] Shape moved(Point by) const;
    [[nodiscard]] Shape scaled(double x, double y, Point about = {}) const;
    [[nodiscard]] Shape turned(double clockwise, Point about = {}) const;
    [[nodiscard]] Shape mirrored(double axisX) const { return scaled(-1, 1, {axisX, 0}); }
    [[nodiscard]] Shape fitted(Box box) const;     // as large as fits, centred
    [[nodiscard]] Shape stretched(Box box) const;  // touching all four sides

    Shape& operator+=(const Shape& other);
    friend Shape operator+(Shape a, const Shape& b) { return a += b; }
};

}  // namespace kit
