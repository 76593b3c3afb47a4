// The ways in which the library ends a program that cannot go on.
#pragma once

#include <string_view>

#include "pix_errors.h"

[[noreturn]] VOID PIXI_CriticalError(UINT32 error);

namespace pix {

[[noreturn]] void abortProgram(std::string_view message);

}  // namespace pix
