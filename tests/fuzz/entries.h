// Every parser of outside bytes, each behind the door through which the programs reach it. An entry
// takes any bytes at all: a fault shows as a crash or a sanitizer's report, never as a result.
#pragma once

#include <span>
#include <string_view>

#include "pc/bytes.h"

namespace fuzz {

struct Entry {
    std::string_view name;
    std::string_view seeds;  // the suffixes, or whole names, of built files that make a good start: ".vk7 .dat"
    void (*run)(pc::ByteSpan bytes);
};

std::span<const Entry> entries();
const Entry* entryNamed(std::string_view name);

}  // namespace fuzz
