// A face once it is on the screen: its outline, and what varies across it.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "boards/graphics/render/canvas.h"
#include "boards/graphics/render/vec3.h"
#include "registers/model_file.h"

namespace boards::graphics {

struct Texture;

// Pixel centres lie at halves.
struct ScreenPoint {
    double x;
    double y;
};

// Convex, and anticlockwise as seen.
struct Outline {
    static constexpr std::size_t kMaxPoints = reg::model_file::kMaxCorners + 2;  // each clip plane may add one

    std::array<ScreenPoint, kMaxPoints> points;
    std::size_t count = 0;
};

// The rows that an outline covers, and where a SpanStore has them.
struct Coverage {
    int top = 0;
    int bottom = 0;
    std::size_t firstSpan = 0;
    int pixels = 0;
};

// A quantity that changes evenly over the screen, given from its polygon's origin.
struct Gradient {
    float atOrigin = 0;
    float perColumn = 0;
    float perRow = 0;

    float at(float column, float row) const { return column * perColumn + (atOrigin + row * perRow); }
};

// How a face is painted.
struct Paint {
    const Texture* texture = nullptr;
    bool masked = false;
    std::uint32_t maskColour = kBlack;
    unsigned opacity = kOpaque;
};

// Nearness is one over the depth. Whatever changes evenly over the face does so over the screen when multiplied by it.
struct Polygon {
    Coverage coverage;
    Paint paint;
    unsigned layer = 0;  // the rank of its priority
    float depthCue = 0;  // 0 for none
    bool smooth = false;
    Vec3 shade;  // red, green and blue from 0 to 1, unless smooth
    int originX = 0;
    int originY = 0;
    Gradient nearness;
    Gradient u, v;              // times nearness
    Gradient red, green, blue;  // times nearness, if smooth

    bool plain() const { return !paint.texture && !smooth && depthCue <= 0; }
};

}  // namespace boards::graphics
