// Loops that the compiler turns into vector instructions, as wide as the processor has them.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <type_traits>

// For a function that works in lanes. On x86 GCC builds it three times, together with all that it calls, and the
// processor's abilities choose among them when the program starts; all give the same pixels.
#if defined(__x86_64__) && defined(__gnu_linux__) && !defined(__clang__)
#define LANES_FUNCTION __attribute__((flatten, target_clones("avx512f", "avx2", "default")))
#else
#define LANES_FUNCTION __attribute__((flatten))
#endif

namespace boards::graphics {

// The most lanes that a loop works in: arrays keep this much slack.
constexpr int kLanes = 16;

// Whether the processor's vectors hold 16 numbers. A processor whose vectors hold 8 keeps all that a step of a long
// loop needs in its registers only when it works in 8 lanes.
inline bool hasWideLanes() {
#if defined(__x86_64__) && defined(__gnu_linux__) && !defined(__clang__)
    static const bool wide = __builtin_cpu_supports("avx512f");
    return wide;
#else
    return true;
#endif
}

// Whether the processor's vectors hold 256 bits. Where they don't, the compiler keeps vectors of that size that C++
// code declares in memory.
inline bool hasVectorsOf256Bits() {
#if defined(__x86_64__) && defined(__gnu_linux__) && !defined(__clang__)
    static const bool wide = __builtin_cpu_supports("avx2");
    return wide;
#else
    return true;
#endif
}

// Calls `work` with the number of lanes that suits the processor, as a constant that it can pass to `inLanes`.
template <typename Work>
void inSuitableLanes(Work work) {
    if (hasWideLanes())
        work(std::integral_constant<int, kLanes>{});
    else
        work(std::integral_constant<int, kLanes / 2>{});
}

// Calls `step` for each number from `first` up to `last`, and on to the end of a whole group of lanes: its arrays need
// that much slack. No step may depend on another. To be fast, it should capture by value and choose without branching.
template <int Lanes = kLanes>
void inLanes(int first, int last, auto step) {
    for (int group = first; group < last; group += Lanes) {
#pragma GCC ivdep
#pragma GCC unroll 1
        for (int lane = 0; lane < Lanes; ++lane) step(group + lane);
    }
}

// `Count` numbers of 32 bits side by side in one of GCC's vectors: as floats, as signed and unsigned numbers (`Stored`
// at any place in memory, not only where a whole vector would be kept), and as twice as many halves of 16 bits or half
// as many pairs. One number is just the number. GCC loses a vector's size where it depends on a template's parameter,
// so each size is spelt out. What works on them is built into the loops that use them, so how a call would pass them
// does not matter.
template <int Count>
struct VectorsOf;

template <>
struct VectorsOf<1> {
    using Floats = float;
    using Ints = std::int32_t;
    using Words = std::uint32_t;
};

template <>
struct VectorsOf<4> {
    using Floats = float __attribute__((vector_size(16)));
    using Ints = std::int32_t __attribute__((vector_size(16)));
    using Words = std::uint32_t __attribute__((vector_size(16)));
    using Stored = std::int32_t __attribute__((vector_size(16), aligned(alignof(std::int32_t))));
    using Channels = std::uint16_t __attribute__((vector_size(16)));
    using Pairs = std::uint64_t __attribute__((vector_size(16)));
};

template <>
struct VectorsOf<8> {
    using Floats = float __attribute__((vector_size(32)));
    using Ints = std::int32_t __attribute__((vector_size(32)));
    using Words = std::uint32_t __attribute__((vector_size(32)));
    using Stored = std::int32_t __attribute__((vector_size(32), aligned(alignof(std::int32_t))));
    using Channels = std::uint16_t __attribute__((vector_size(32)));
    using Pairs = std::uint64_t __attribute__((vector_size(32)));
};

template <>
struct VectorsOf<16> {
    using Floats = float __attribute__((vector_size(64)));
    using Ints = std::int32_t __attribute__((vector_size(64)));
    using Words = std::uint32_t __attribute__((vector_size(64)));
    using Stored = std::int32_t __attribute__((vector_size(64), aligned(alignof(std::int32_t))));
    using Channels = std::uint16_t __attribute__((vector_size(64)));
    using Pairs = std::uint64_t __attribute__((vector_size(64)));
};

constexpr int groupStart(int number) { return number / kLanes * kLanes; }
constexpr int inWholeGroups(int count) { return groupStart(count + kLanes - 1); }

// The conditional operator, without a branch.
inline std::uint32_t choose(bool condition, std::uint32_t ifSo, std::uint32_t ifNot) {
    return ifNot ^ ((ifSo ^ ifNot) & -std::uint32_t{condition});
}

// For limits that are not negative, between which floats are in the order of their bits. What is no number becomes
// one of the limits.
inline float heldWithin(float value, float least, float most) {
    return std::bit_cast<float>(
        std::min(std::max(std::bit_cast<int>(value), std::bit_cast<int>(least)), std::bit_cast<int>(most)));
}

}  // namespace boards::graphics
