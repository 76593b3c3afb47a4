#include "pc/runtime.h"

#include "pc/machine/machine.h"
#include "pc/text.h"

namespace pc {

void exit(int status) { throw ProgramExit{status}; }

std::optional<std::string> environmentVariable(std::string_view name) {
    const auto& environment = machine().environment;
    const auto found = environment.find(toUpper(name));
    return found == environment.end() ? std::nullopt : std::optional(found->second);
}

int rand() {
    std::uint32_t& state = machine().randomState;
    state = state * 1103515245u + 12345u;
    return state >> 16 & kRandMax;
}

void srand(std::uint32_t seed) { machine().randomState = seed; }

}  // namespace pc
