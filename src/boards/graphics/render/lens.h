// From a view's space onto a window: culling, clipping and perspective.
#pragma once

#include "boards/graphics/render/polygon.h"
#include "boards/graphics/render/scene.h"

namespace boards::graphics {

struct ViewedPoint {
    enum Outside : unsigned { TooNear = 1, TooFar = 2, Left = 4, Right = 8, Above = 16, Below = 32, Wild = 64 };

    Vec3 position;
    unsigned outside;
};

// The three corners of a face that its gradients are worked out from.
class GradientBasis {
public:
    // The gradient of nearness times the quantity that has these values at the corners.
    Gradient of(double first, double second, double third) const {
        std::array<double, 4> sum;
        for (std::size_t i = 0; i < sum.size(); ++i)
            sum[i] = weights_[0][i] * first + weights_[1][i] * second + weights_[2][i] * third;
        return {float(sum[2]), float(sum[0]), float(sum[1])};
    }

private:
    friend class Lens;
    // Each corner's, per column, per row and at the origin, and a fourth so that the sums fill the processor's vectors.
    alignas(32) std::array<std::array<double, 4>, 3> weights_;
};

class Lens {
public:
    // `clip` is the part of the picture that may be drawn on; the window lies shifted by the offsets.
    Lens(const Window& window, const Rect& clip, int offsetX, int offsetY);

    // The same lens without its clip distances, for a backdrop.
    Lens unbounded() const;

    const Rect& clip() const { return clip_; }
    double pixelsPerUnit(float depth) const { return distance_ / depth; }

    bool sees(Vec3 centre, float radius) const;
    ViewedPoint view(Vec3 position) const;

    // Views each vertex, once placed by the matrix and the origin. Both spans must be whole groups of lanes long.
    void view(std::span<const Vec3> vertices, const Mat3& toView, Vec3 origin, std::span<ViewedPoint> points) const;

    // For a point that is neither too near nor wild.
    ScreenPoint project(PreciseVec3 position) const;

    // Cuts a face to the clip distances. Its corners must run anticlockwise as seen.
    Outline outline(std::span<const ViewedPoint* const> corners) const;

    // What a basis is scaled by, from the winding of its three corners: the triple product of their positions. It is
    // apart from the basis so that the slow division can start as soon as the winding is known. The distance to the
    // screen is held positive, so the scale has the winding's sign.
    double basisScale(double winding) const { return 1 / (winding * distance_); }

    // `scale` is `basisScale` of the same three corners. Inline, so that drawing a face builds it into its own code
    // for the processor's widest registers.
    GradientBasis basis(Vec3 first, Vec3 second, Vec3 third, double scale, int originX, int originY) const;

private:
    void viewInLanes(std::span<const Vec3> vertices, Mat3 toView, Vec3 origin, ViewedPoint* points) const;

    Rect clip_;
    double centreX_;
    double centreY_;
    double distance_;
    float near_;
    float far_;
    std::array<Vec3, 4> sides_;  // unit normals, pointing out, of the planes through the eye and the clip's edges
};

// The ray through a pixel is a weighted sum of the three corners, and the weights, which change evenly over the screen,
// add up to the nearness of the point that it meets. No corner need be in front of the eye for this.
inline GradientBasis Lens::basis(Vec3 first, Vec3 second, Vec3 third, double scale, int originX, int originY) const {
    const PreciseVec3 a = precise(first), b = precise(second), c = precise(third);
    const PreciseVec3 originRay{originX + 0.5 - centreX_, distance_, centreY_ - originY - 0.5};
    // Each corner's weights come from the two others, straight into the basis: kept in an array on the way, the
    // products would be stored one by one and read back in pairs, which the processor can't pass on from its stores.
    const auto weightsOf = [&](PreciseVec3 opposite) {
        opposite = opposite * scale;
        return std::array<double, 4>{opposite.x, -opposite.z, dot(opposite, originRay), 0};
    };

    GradientBasis basis;
    basis.weights_ = {weightsOf(cross(b, c)), weightsOf(cross(c, a)), weightsOf(cross(a, b))};
    return basis;
}

}  // namespace boards::graphics
