// Bitmaps onto the picture: scaled, masked, coloured and blended as a blit's mode says.
#pragma once

#include "boards/graphics/memory/objects.h"
#include "boards/graphics/render/depth_buffer.h"
#include "boards/graphics/render/scene.h"

namespace boards::graphics {

// For a blit that is part of the scene, and hidden by what is in front of it.
struct BlitDepth {
    const DepthBuffer* buffer = nullptr;
    DepthBuffer::Depth depth = 0;
};

// The blit's position and size are in pixels. Returns the pixels covered.
int drawBlit(const Canvas& canvas, const Blit& blit, const Scene& scene, Objects& objects, BlitDepth placed = {});

}  // namespace boards::graphics
