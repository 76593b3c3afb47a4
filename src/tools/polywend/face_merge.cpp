#include "tools/polywend/face_merge.h"

#include <algorithm>

namespace polywend {
namespace {

constexpr std::size_t kTriangle = 3;
constexpr std::size_t kQuadrilateral = 4;

constexpr float kTriangleOfTrianglesScore = 0.8F;
constexpr float kTriangleAndQuadrilateralScore = 0.5F;
constexpr float kTwoQuadrilateralsScore = 0;

bool holds(const Polygon& polygon, VertexIndex corner) { return std::ranges::find(polygon, corner) != polygon.end(); }

// The corners met on the long way round from `from` to its neighbour `to`; none if they are not neighbours.
Polygon detour(Polygon polygon, VertexIndex from, VertexIndex to) {
    std::rotate(polygon.begin(), std::ranges::find(polygon, from), polygon.end());
    if (polygon[1] == to) std::reverse(polygon.begin() + 1, polygon.end());
    if (polygon.back() != to) return {};
    return {polygon.begin() + 1, polygon.end() - 1};
}

// The boundary of two faces that share exactly one edge, walked from the first corner of `start`.
std::optional<Polygon> outline(const Polygon& start, const Polygon& other) {
    const auto shared = [&](VertexIndex corner) { return holds(other, corner); };
    if (std::ranges::count_if(start, shared) != 2) return std::nullopt;
    for (std::size_t k = 0; k < start.size(); ++k) {
        const VertexIndex from = start[k];
        const VertexIndex to = start[(k + 1) % start.size()];
        if (!shared(from) || !shared(to)) continue;
        const Polygon inserted = detour(other, from, to);
        if (inserted.empty()) break;
        Polygon joined = start;
        joined.insert(joined.begin() + static_cast<std::ptrdiff_t>(k) + 1, inserted.begin(), inserted.end());
        return joined;
    }
    return std::nullopt;
}

struct Corner {
    VertexIndex vertex;
    float cosine;  // of the turn that the boundary makes here
    Vector normal;
};

// The corners at which the boundary really turns; none if it doubles back anywhere.
std::vector<Corner> realCorners(const Polygon& polygon, const std::vector<Vector>& points, double straightLine) {
    std::vector<Corner> corners;
    const std::size_t count = polygon.size();
    for (std::size_t k = 0; k < count; ++k) {
        const Vector& here = points[polygon[k]];
        const Vector in = unit(here - points[polygon[(k + count - 1) % count]]);
        const Vector out = unit(points[polygon[(k + 1) % count]] - here);
        const float cosine = dot(in, out);
        if (cosine <= -straightLine) return {};
        if (cosine < straightLine) corners.push_back({polygon[k], cosine, unit(cross(in, out))});
    }
    return corners;
}

bool alike(const Vector& a, const Vector& b, const Settings& settings) {
    return length(a - b) <= settings.normalTolerance;
}

// 0 for a rectangle. A quadrilateral that is not flat and convex has no score.
std::optional<float> quadrilateralScore(const std::vector<Corner>& corners, const Settings& settings) {
    float sum = 0;
    for (std::size_t k = 0; k < kQuadrilateral; ++k) {
        if (k > 0 && !alike(corners[k - 1].normal, corners[k].normal, settings)) return std::nullopt;
        sum += std::abs(corners[k].cosine);
    }
    return sum / kQuadrilateral;
}

std::optional<float> score(int quadrilaterals, const std::vector<Corner>& corners, const Settings& settings) {
    if (quadrilaterals == 0 && corners.size() == kTriangle) return kTriangleOfTrianglesScore;
    if (corners.size() != kQuadrilateral) return std::nullopt;
    if (quadrilaterals == 0) return quadrilateralScore(corners, settings);
    return quadrilaterals == 1 ? kTriangleAndQuadrilateralScore : kTwoQuadrilateralsScore;
}

}  // namespace

std::optional<Merge> tryMerge(const MeshFace& first, const MeshFace& second, const std::vector<Vector>& points,
                              const Settings& settings) {
    if (first.pen != second.pen || !alike(first.normal, second.normal, settings)) return std::nullopt;
    const int quadrilaterals = (first.corners.size() == kQuadrilateral) + (second.corners.size() == kQuadrilateral);
    if (quadrilaterals > 0 && settings.merging != Merging::Quadrilaterals) return std::nullopt;

    const auto boundary = second.corners.size() > first.corners.size() ? outline(second.corners, first.corners)
                                                                       : outline(first.corners, second.corners);
    if (!boundary) return std::nullopt;
    const auto corners = realCorners(*boundary, points, settings.straightLine);
    const auto mergedScore = score(quadrilaterals, corners, settings);
    if (!mergedScore) return std::nullopt;

    Merge merge{.score = *mergedScore};
    for (const Corner& corner : corners) merge.corners.push_back(corner.vertex);
    return merge;
}

}  // namespace polywend
