// How the converter gives up.
#pragma once

#include "pc/console.h"
#include "pc/runtime.h"

namespace polywend {

inline constexpr int kExitFailure = 255;

[[noreturn]] inline void ASC_fatal_error(const char* message) {
    pc::print("\n\n%s\n\n", message);
    pc::exit(kExitFailure);
}

}  // namespace polywend
