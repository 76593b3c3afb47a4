#include "QMT/tracker/spread.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// A level InsideTRAK sensor's roll sits right where it wraps, so a hair's tilt would count as a whole turn.
FLOAT32 nearestTurn(FLOAT32 angle, FLOAT32 near) {
    constexpr FLOAT32 kTurn = 2 * std::numbers::pi_v<FLOAT32>;
    return angle - kTurn * std::round((angle - near) / kTurn);
}

}  // namespace

void Spread::take(const TRKREC& record) {
    for (const auto& [field, isAngle] : kComponents) {
        const FLOAT32 middle = (min_.*field + max_.*field) / 2;
        const FLOAT32 value = isAngle ? nearestTurn(record.*field, middle) : record.*field;
        min_.*field = std::min(min_.*field, value);
        max_.*field = std::max(max_.*field, value);
    }
}

TRKREC Spread::range() const {
    TRKREC range{};
    for (const Component& component : kComponents)
        range.*component.field = max_.*component.field - min_.*component.field;
    return range;
}

bool Spread::passes() const {
    return std::ranges::all_of(kComponents, [this](const Component& component) { return passes(component); });
}
