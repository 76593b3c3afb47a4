// A texture block, laid out for filtering.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "boards/graphics/memory/dram.h"
#include "pc/image.h"

namespace boards::graphics {

// The maps lie one below the other at one stride. Each has its first column and first row repeated after its last,
// so that the four texels around any point are neighbours in memory.
struct TextureShape {
    std::uint32_t stride() const { return width + 1; }
    std::uint32_t firstRow(std::uint32_t level) const { return 2 * height - (2 * height >> level) + level; }

    std::uint32_t width = 0;  // powers of two
    std::uint32_t height = 0;
    std::uint32_t lastLevel = 0;
};

// Leaves a vector's new elements unset, for those about to be written anyway.
template <typename T>
struct UnsetAllocator : std::allocator<T> {
    template <typename U>
    struct rebind {
        using other = UnsetAllocator<U>;
    };
    UnsetAllocator() = default;
    template <typename U>
    UnsetAllocator(const UnsetAllocator<U>&) noexcept {}
    template <typename U>
    void construct(U* place) noexcept {
        ::new (static_cast<void*>(place)) U;
    }
};

struct Texture : TextureShape {
    static constexpr std::uint32_t kMaxLogSide = 11;
    static constexpr std::uint32_t kMaxSide = 1 << kMaxLogSide;

    // Nothing if the block holds no texture; throws ProcessorException if it holds a damaged one.
    static std::optional<Texture> read(const Dram& dram, std::uint32_t address);

    // Draws a picture on the texture at `address`, if there is one, and makes its smaller maps anew.
    static void paste(Dram& dram, std::uint32_t address, const pc::Image& picture, int x, int y);

    std::uint32_t at(std::uint32_t u, std::uint32_t v) const {
        return texels[(v & (height - 1)) * stride() + (u & (width - 1))];
    }

    std::vector<std::uint32_t, UnsetAllocator<std::uint32_t>> texels;
    std::uint32_t blockSize = 0;
};

}  // namespace boards::graphics
