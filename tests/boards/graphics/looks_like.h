// Compares colours, allowing for rounding.
#pragma once

#include <gmock/gmock.h>

#include "pc/format.h"
#include "pc/image.h"

namespace test {

MATCHER_P2(LooksLike, colour, slack, pc::format("looks like %06X", colour)) {
    *result_listener << pc::format("which is %06X", arg);
    for (const auto component : {pc::redOf, pc::greenOf, pc::blueOf})
        if (std::abs(component(arg) - component(colour)) > slack) return false;
    return true;
}

inline auto LooksLike(std::uint32_t colour) { return LooksLike(colour, 2); }

}  // namespace test
