// How far the readings of a sensor at rest have strayed.
#pragma once

#include "QMT/tracker/readings.h"

class Spread {
public:
    static constexpr FLOAT64 kLimit = 5.0;  // millimetres, or degrees

    explicit Spread(const TRKREC& first = {}) : min_(first), max_(first) {}

    void take(const TRKREC& record);

    const TRKREC& min() const { return min_; }
    const TRKREC& max() const { return max_; }
    TRKREC range() const;

    bool passes(const Component& component) const { return component.shown(range()) <= kLimit; }
    bool passes() const;

private:
    TRKREC min_, max_;
};
