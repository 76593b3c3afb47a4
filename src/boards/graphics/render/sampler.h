// Texture look-up for eight pixels: the map that suits each, and a blend of the four texels around it.
#pragma once

#include "boards/graphics/memory/texture.h"
#include "boards/graphics/render/lanes.h"

namespace boards::graphics {

class TexelQuad {
public:
    // The coordinates are in texels of the largest map.
    LANES_INLINE TexelQuad(const Texture& texture, Floats u, Floats v, Uints level) {
        const Uints fixedU = (Uints(toInts(u * kOne)) >> level) - kHalf;
        const Uints fixedV = (Uints(toInts(v * kOne)) >> level) - kHalf;
        across_ = fixedU % kSteps;
        down_ = fixedV % kSteps;

        const Uints column = fixedU / kSteps & (texture.width - 1) >> level;
        const Uints row = fixedV / kSteps & (texture.height - 1) >> level;
        const Uints index = (texture.firstRow(level) + row) * texture.stride() + column;
        fetch(texture.texels.data(), index, topLeft_, topRight_);
        fetch(texture.texels.data() + texture.stride(), index, bottomLeft_, bottomRight_);
    }

    // Keeps the mask colour out of the blend, and returns the pixels that are not masked.
    LANES_INLINE Ints leaveOut(std::uint32_t maskColour) {
        const Ints leftward = Ints(across_) < int{kHalf};
        const Uints upper = leftward ? topLeft_ : topRight_, lower = leftward ? bottomLeft_ : bottomRight_;
        const Uints nearest = Ints(down_) < int{kHalf} ? upper : lower;
        topLeft_ = topLeft_ == maskColour ? nearest : topLeft_;
        topRight_ = topRight_ == maskColour ? nearest : topRight_;
        bottomLeft_ = bottomLeft_ == maskColour ? nearest : bottomLeft_;
        bottomRight_ = bottomRight_ == maskColour ? nearest : bottomRight_;
        return nearest != maskColour;
    }

    LANES_INLINE Uints blended() const {
        return mix(mix(topLeft_, topRight_, across_), mix(bottomLeft_, bottomRight_, across_), down_);
    }

    // Of two colours, `share` 256ths of the second. Red and blue are worked on side by side.
    static LANES_INLINE Uints mix(Uints first, Uints second, Uints share) {
        const Halves more = Halves(share | share << 16), less = kSteps - more;
        const Halves redAndBlue = (Halves(first) & 0xFF) * less + (Halves(second) & 0xFF) * more;
        const Halves green = (Halves(first) >> 8) * less + (Halves(second) >> 8) * more;
        return Uints(redAndBlue >> 8 | (green & 0xFF00));
    }

private:
    static constexpr std::uint16_t kSteps = 256;  // between two texels
    static constexpr float kOne = kSteps;
    static constexpr std::uint32_t kHalf = kSteps / 2;

    // A texel and its right-hand neighbour come in one load.
    static LANES_INLINE void fetch(const std::uint32_t* texels, Uints index, Uints& left, Uints& right) {
        const auto some = Uints(Pairs{load<std::uint64_t>(texels + index[0]), load<std::uint64_t>(texels + index[1]),
                                      load<std::uint64_t>(texels + index[4]), load<std::uint64_t>(texels + index[5])});
        const auto rest = Uints(Pairs{load<std::uint64_t>(texels + index[2]), load<std::uint64_t>(texels + index[3]),
                                      load<std::uint64_t>(texels + index[6]), load<std::uint64_t>(texels + index[7])});
        left = Uints(__builtin_shufflevector(Floats(some), Floats(rest), 0, 2, 8, 10, 4, 6, 12, 14));
        right = Uints(__builtin_shufflevector(Floats(some), Floats(rest), 1, 3, 9, 11, 5, 7, 13, 15));
    }

    Uints topLeft_, topRight_, bottomLeft_, bottomRight_;
    Uints across_, down_;
};

}  // namespace boards::graphics
