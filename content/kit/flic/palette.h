// Reduces a whole film to one palette of at most 256 colours.
#pragma once

#include <span>
#include <vector>

#include "content/kit/picture/picture.h"

namespace kit {

class Palette {
public:
    explicit Palette(std::span<const Picture> frames);

    const std::vector<Color>& colors() const { return colors_; }  // the first is black

    // The picture over black, as indices. A fixed dither hides banding yet leaves still areas still.
    std::vector<std::uint8_t> indicesOf(const Picture& picture) const;

private:
    std::vector<Color> colors_;
    std::vector<std::uint8_t> nearest_;  // by cell of the colour cube
};

}  // namespace kit
