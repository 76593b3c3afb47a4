// Eight pixels at a time, in the compiler's portable vector types.
#pragma once

#include <bit>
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

LANES_INLINE Ints atLeast(Ints lanes, auto limit) { return lanes > limit ? lanes : limit; }
LANES_INLINE Ints atMost(Ints lanes, auto limit) { return lanes < limit ? lanes : limit; }

// For limits that are not negative, between which floats are in the order of their bits. What is no number becomes
// one of the limits.
LANES_INLINE Floats within(Floats lanes, float least, float most) {
    return Floats(atMost(atLeast(Ints(lanes), std::bit_cast<int>(least)), std::bit_cast<int>(most)));
}

// How many lanes of a comparison hold before the first that doesn't.
LANES_INLINE int leadingLanes(Ints holds) {
    Ints first = kLaneNumbers | (holds & kLanes);
    first = atMost(first, __builtin_shufflevector(first, first, 4, 5, 6, 7, 0, 1, 2, 3));
    first = atMost(first, __builtin_shufflevector(first, first, 2, 3, 0, 1, 6, 7, 4, 5));
    return atMost(first, __builtin_shufflevector(first, first, 1, 0, 3, 2, 5, 4, 7, 6))[0];
}

}  // namespace boards::graphics
