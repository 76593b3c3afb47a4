// New pictures made from old ones.
#pragma once

#include "content/kit/picture/picture.h"

namespace kit {

Picture resized(const Picture& picture, int width, int height);
Picture enlarged(const Picture& picture, int factor);  // with square pixels
Picture cropped(const Picture& picture, Box part);
Picture recolored(const Picture& picture, const std::function<Color(Color)>& change);
Picture silhouette(const Picture& picture, const Paint& paint);
Picture blurred(const Picture& picture, int radius);

// The picture over a soft halo of its own shape. Black and an offset make it a drop shadow.
Picture glowing(const Picture& picture, Color halo, int radius, Point offset = {});

// The picture with its edges raised, as if lit from the top left.
Picture bevelled(const Picture& picture, int width, double strength = 1);

// Equal cells in rows of `columns`, such as a font sheet; drawCell(index, cell) draws each.
Picture cellSheet(int columns, int rows, const Picture& blankCell, const std::function<void(int, Picture&)>& drawCell);

}  // namespace kit
