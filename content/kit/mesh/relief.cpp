#include "content/kit/mesh/relief.h"

#include <map>
#include <set>
#include <span>

#include "content/kit/mesh/polygon.h"

namespace kit {
namespace {

struct Edge {
    Point from, to;

    bool spans(double y) const { return (from.y < y) != (to.y < y); }
    double xAt(double y) const { return mix(from.x, to.x, (y - from.y) / (to.y - from.y)); }
    int winding() const { return to.y > from.y ? 1 : -1; }
};

Vec3 upright(Point point, double y = 0) { return {point.x, y, -point.y}; }

std::vector<Edge> edgesOf(const Shape& shape) {
    std::vector<Edge> edges;
    for (const Shape::Contour& contour : shape.contours) {
        const std::vector<Point>& points = contour.points;
        for (std::size_t i = 0; i < points.size(); ++i) edges.push_back({points[i], points[(i + 1) % points.size()]});
    }
    return edges;
}

// Adds the points of a run that matter, short of its last.
void keepCorners(std::span<const Point> run, double tolerance, std::vector<Point>& kept) {
    const Vec3 start = upright(run.front()), along = unit(upright(run.back()) - start);
    const auto stray = [&](Point point) {
        const Vec3 offset = upright(point) - start;
        return length(offset - along * dot(offset, along));
    };
    const std::size_t farthest = std::ranges::max_element(run, {}, stray) - run.begin();
    if (stray(run[farthest]) <= tolerance) return kept.push_back(run.front());
    keepCorners(run.first(farthest + 1), tolerance, kept);
    keepCorners(run.subspan(farthest), tolerance, kept);
}

// The left and the right edge of a filled stretch.
using Banks = std::pair<const Edge*, const Edge*>;

std::vector<Banks> filledAt(const std::vector<Edge>& edges, double y) {
    std::vector<const Edge*> crossed;
    for (const Edge& edge : edges) {
        if (edge.spans(y)) crossed.push_back(&edge);
    }
    std::ranges::stable_sort(crossed, {}, [y](const Edge* edge) { return edge->xAt(y); });

    std::vector<Banks> stretches;
    int winding = 0;
    for (const Edge* edge : crossed) {
        if (winding == 0) stretches.emplace_back(edge, edge);
        winding += edge->winding();
        stretches.back().second = edge;
    }
    return stretches;
}

}  // namespace

Shape simplified(const Shape& shape, double tolerance) {
    Shape result;
    for (const Shape::Contour& contour : shape.contours) {
        std::vector<Point> loop = contour.points, kept;
        loop.push_back(loop.front());
        keepCorners(loop, tolerance, kept);
        if (kept.size() > 2) result += Shape::polygon(kept);
    }
    return result;
}

// A line sweeps down the shape, and a trapezium grows for as long as the same two edges bound it.
Mesh cutOut(const Shape& shape, const Surface& face) {
    const std::vector<Edge> edges = edgesOf(shape);
    std::set<double> levels;
    for (const Edge& edge : edges) levels.insert(edge.from.y);

    Mesh mesh;
    std::map<Banks, double> growing;  // with the level at which each began
    for (auto level = levels.begin(); level != levels.end(); ++level) {
        const auto next = std::next(level);
        std::map<Banks, double> below;
        for (const Banks& banks : next == levels.end() ? std::vector<Banks>() : filledAt(edges, (*level + *next) / 2)) {
            below[banks] = growing.contains(banks) ? growing[banks] : *level;
        }
        for (const auto& [banks, top] : growing) {
            if (below.contains(banks)) continue;
            const auto on = [](const Edge* edge, double y) { return upright({edge->xAt(y), y}); };
            const auto [left, right] = banks;
            mesh += polygon({on(left, top), on(left, *level), on(right, *level), on(right, top)}, face);
        }
        growing = std::move(below);
    }
    return mesh;
}

Mesh relief(const Shape& shape, double depth, const Surface& face, const Surface& side) {
    Mesh sides;
    double twiceArea = 0;
    for (const auto& [from, to] : edgesOf(shape)) {
        sides += polygon({upright(from), upright(to), upright(to, depth), upright(from, depth)}, side);
        twiceArea += from.x * to.y - to.x * from.y;
    }
    return cutOut(shape, face) + (twiceArea > 0 ? sides : sides.insideOut());
}

}  // namespace kit
