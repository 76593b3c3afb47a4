// The bytes of a row of fields as the PC stores each, one after another without padding: what an atom of those
// fields should come to.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "pc/bytes.h"

namespace test {

pc::Bytes bytes(auto... fields) {
    pc::Bytes all;
    const auto append = [&](auto field) {
        for (const std::uint8_t byte : std::bit_cast<std::array<std::uint8_t, sizeof field>>(field))
            all.push_back(byte);
    };
    (append(fields), ...);
    return all;
}

}  // namespace test
