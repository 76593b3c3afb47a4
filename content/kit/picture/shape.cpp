#include "content/kit/picture/shape.h"

#include <limits>
#include <sstream>

#include "content/kit/base/numbers.h"
#include "content/kit/base/require.h"

namespace kit {
namespace {

constexpr int kCurveSteps = 12;
constexpr double kDegreesPerArcStep = 4;

Point onCircle(Point centre, double radius, double angle) {
    return centre + Point{cosine(angle), sine(angle)} * radius;
}

}  // namespace

Shape Shape::polygon(std::vector<Point> corners) { return {{Contour{std::move(corners), true}}}; }

Shape Shape::line(std::vector<Point> points) { return {{Contour{std::move(points), false}}}; }

Shape Shape::arc(Point centre, double radius, double from, double to) {
    const int steps = 1 + static_cast<int>(std::abs(to - from) / kDegreesPerArcStep);
    std::vector<Point> points;
    for (int i = 0; i <= steps; ++i) points.push_back(onCircle(centre, radius, from + (to - from) * i / steps));
    return line(std::move(points));
}

Shape Shape::circle(Point centre, double radius) {
    return polygon(arc(centre, radius, 0, kFullTurn).contours[0].points);
}

Shape Shape::ellipse(Box box) { return circle({}, 1).scaled(box.width / 2, box.height / 2).moved(box.centre()); }

Shape Shape::rectangle(Box box, double cornerRadius) {
    const auto [x, y, width, height] = box.inset(cornerRadius);
    const std::vector<Point> corners = {{x + width, y + height}, {x, y + height}, {x, y}, {x + width, y}};
    if (cornerRadius == 0) return polygon(corners);
    std::vector<Point> points;
    for (int i = 0; i < 4; ++i) {
        const auto bend = arc(corners[i], cornerRadius, 90 * i, 90 * (i + 1)).contours[0].points;
        points.insert(points.end(), bend.begin(), bend.end());
    }
    return polygon(std::move(points));
}

Shape Shape::star(Point centre, double outerRadius, double innerRadius, int tips) {
    std::vector<Point> points;
    for (int i = 0; i < 2 * tips; ++i) {
        points.push_back(onCircle(centre, i % 2 ? innerRadius : outerRadius, 180.0 * i / tips - 90));
    }
    return polygon(std::move(points));
}

Shape Shape::path(std::string_view data) {
    std::string spaced(data);
    std::ranges::replace(spaced, ',', ' ');
    std::istringstream in(spaced);
    Shape shape;
    char command = 0;
    while (!(in >> std::ws).eof()) {
        if (std::isalpha(in.peek())) in >> command;
        const auto pointCount = std::string_view("ZLQC").find(command == 'M' ? 'L' : command);
        require(pointCount != std::string_view::npos, data, "a path's commands are M, L, Q, C and Z");
        require(command == 'M' || !shape.contours.empty(), data, "a path begins with M");
        std::vector<Point> points(pointCount);
        for (Point& point : points) require(!(in >> point.x >> point.y).fail(), data, "a number is missing");
        switch (command) {
            case 'M':
                shape.moveTo(points[0]);
                command = 'L';
                break;
            case 'L': shape.lineTo(points[0]); break;
            case 'Q': shape.curveTo(points[0], points[1]); break;
            case 'C': shape.curveTo(points[0], points[1], points[2]); break;
            default: shape.contours.back().closed = true; command = 0;
        }
    }
    return shape;
}

void Shape::moveTo(Point point) { contours.push_back({{point}, false}); }

void Shape::lineTo(Point point) { contours.back().points.push_back(point); }

void Shape::curveTo(Point control, Point end) {
    const Point start = contours.back().points.back();
    curveTo((start + control * 2) * (1.0 / 3), (end + control * 2) * (1.0 / 3), end);
}

void Shape::curveTo(Point control1, Point control2, Point end) {
    const Point start = contours.back().points.back();
    for (int i = 1; i <= kCurveSteps; ++i) {
        const double t = static_cast<double>(i) / kCurveSteps, s = 1 - t;
        lineTo(start * (s * s * s) + control1 * (3 * s * s * t) + control2 * (3 * s * t * t) + end * (t * t * t));
    }
}

Box Shape::bounds() const {
    if (contours.empty()) return {};
    constexpr double kFar = std::numeric_limits<double>::max();
    Point low{kFar, kFar}, high{-kFar, -kFar};
    for (const Contour& contour : contours) {
        for (const Point point : contour.points) {
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Shape Shape::warped(const std::function<Point(Point)>& warp) const {
    Shape result = *this;
    for (Contour& contour : result.contours) std::ranges::transform(contour.points, contour.points.begin(), warp);
    return result;
}

Shape Shape::moved(Point by) const {
    return warped([=](Point p) { return p + by; });
}

Shape Shape::scaled(double x, double y, Point about) const {
    return warped([=](Point p) { return about + Point{(p.x - about.x) * x, (p.y - about.y) * y}; });
}

Shape Shape::turned(double clockwise, Point about) const {
    const Point across{cosine(clockwise), sine(clockwise)}, down{-across.y, across.x};
    return warped([=](Point p) { return about + across * (p.x - about.x) + down * (p.y - about.y); });
}

Shape Shape::fitted(Box box) const {
    const Box now = bounds();
    const double scale = std::min(box.width / now.width, box.height / now.height);
    return scaled(scale, scale, now.centre()).moved(box.centre() - now.centre());
}

Shape Shape::stretched(Box box) const {
    const Box now = bounds();
    return scaled(box.width / now.width, box.height / now.height, now.centre()).moved(box.centre() - now.centre());
}

Shape& Shape::operator+=(const Shape& other) {
    contours.insert(contours.end(), other.contours.begin(), other.contours.end());
    return *this;
}

}  // namespace kit
