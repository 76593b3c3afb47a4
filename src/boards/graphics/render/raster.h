// Polygons into pixels. Opaque ones first settle among themselves which pixels each owns, and only those are shaded;
// the ones that can be seen through are then laid over them.
#pragma once

#include <span>

#include "boards/graphics/render/coverage.h"
#include "boards/graphics/render/depth_buffer.h"

namespace boards::graphics {

// Makes `owner` the owner of the covered pixels at which the polygon is foremost. Returns the pixels covered.
int claimPixels(DepthBuffer& buffer, const Coverage& coverage, const Polygon& polygon, std::int32_t owner);

// Shades each pixel that has an owner.
void shadeOwnedPixels(const Canvas& canvas, DepthBuffer& buffer, std::span<const Polygon> owners);

// Draws a masked or translucent polygon where nothing is in front of it. Returns the pixels covered.
int overlay(const Canvas& canvas, DepthBuffer& buffer, const Coverage& coverage, const Polygon& polygon);

}  // namespace boards::graphics
