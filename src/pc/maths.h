// A square root that gives 0 where it would fail, and a conversion to an integer that is defined
// for every value.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace pc {

template <std::floating_point Real>
Real zeroOnError(Real result) {
    return std::isfinite(result) ? result : Real{0};
}

inline auto sqrtOrZero(std::floating_point auto x) { return zeroOnError(std::sqrt(x)); }

// Towards zero; the nearest limit for what doesn't fit, 0 for what is no number.
constexpr std::int32_t truncate(double value) {
    using Limits = std::numeric_limits<std::int32_t>;
    if (value >= Limits::max()) return Limits::max();
    if (value <= Limits::min()) return Limits::min();
    return value == value ? static_cast<std::int32_t>(value) : 0;
}

}  // namespace pc
