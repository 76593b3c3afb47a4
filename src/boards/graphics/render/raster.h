// Polygons into pixels, within the canvas's rows. Opaque ones first settle among themselves which pixels each owns,
// and only those are shaded; the ones that can be seen through are then laid over them.
#pragma once

#include <span>

#include "boards/graphics/render/coverage.h"
#include "boards/graphics/render/depth_buffer.h"

namespace boards::graphics {

// `chosen` numbers the polygons that take part.
void drawOpaque(const Canvas& canvas, DepthBuffer& buffer, const SpanStore& spans, std::span<const Polygon> polygons,
                std::span<const std::int32_t> chosen);

// Draws a masked or translucent polygon where nothing is in front of it.
void overlay(const Canvas& canvas, DepthBuffer& buffer, const SpanStore& spans, const Polygon& polygon);

}  // namespace boards::graphics
