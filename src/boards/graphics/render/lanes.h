// Eight pixels at a time, in the compiler's portable vector types.
#pragma once

#include <cstdint>
#include <cstring>

// For a function that works in lanes. On x86 it is built twice, and the processor's abilities choose between the two
// when the program starts; both give the same pixels.
#if defined(__x86_64__) && defined(__gnu_linux__)
#define LANES_FUNCTION __attribute__((target_clones("avx2", "default")))
#else
#define LANES_FUNCTION
#endif

// For its helpers, which must become part of each build of it.
#define LANES_INLINE __attribute__((always_inline)) inline

namespace boards::graphics {

constexpr int kLanes = 8;

using Floats = float __attribute__((vector_size(32)));
using Ints = std::int32_t __attribute__((vector_size(32)));  // also a comparison's result: all ones or all zeros
using Uints = std::uint32_t __attribute__((vector_size(32)));
using Halves = std::uint16_t __attribute__((vector_size(32)));
using Pairs = std::uint64_t __attribute__((vector_size(32)));

constexpr Ints kLaneNumbers = {0, 1, 2, 3, 4, 5, 6, 7};

template <typename Lanes>
LANES_INLINE Lanes load(const void* from) {
    Lanes lanes;
    std::memcpy(&lanes, from, sizeof lanes);
    return lanes;
}

template <typename Lanes>
LANES_INLINE void storeWhere(Ints wanted, void* to, Lanes lanes) {
    const Lanes merged = wanted ? lanes : load<Lanes>(to);
    std::memcpy(to, &merged, sizeof merged);
}

LANES_INLINE Floats toFloats(Ints lanes) { return __builtin_convertvector(lanes, Floats); }
LANES_INLINE Ints toInts(Floats lanes) { return __builtin_convertvector(lanes, Ints); }

// Both give the limit for what is no number.
LANES_INLINE auto atLeast(auto lanes, auto limit) { return lanes > limit ? lanes : limit; }
LANES_INLINE auto atMost(auto lanes, auto limit) { return lanes < limit ? lanes : limit; }

}  // namespace boards::graphics
