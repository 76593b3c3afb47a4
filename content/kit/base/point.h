// Places and rectangles in a plane. In a picture, x runs right and y down from the top left corner.
#pragma once

namespace kit {

struct Point {
    double x = 0, y = 0;

    constexpr Point() = default;
    constexpr Point(double x, double y) : x(x), y(y) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Box {
    double x = 0, y = 0, width = 0, height = 0;

    constexpr Box() = default;
    constexpr Box(double x, double y, double width, double height) : x(x), y(y), width(width), height(height) {}

    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    constexpr Box inset(double by) const { return {x + by, y + by, width - 2 * by, height - 2 * by}; }
};

}  // namespace kit
