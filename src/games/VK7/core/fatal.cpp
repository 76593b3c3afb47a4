#include "games/VK7/core/fatal.h"

#include <utility>

#include "games/VK7/core/edition.h"
#include "pc/runtime.h"

namespace vk7 {

void VK7_exit(std::string_view reason, int status) {
    // Taken out of the hook first, so that a fault while closing can't start the closing again.
    if (const auto shutDown = std::exchange(hooks.shutDown, nullptr)) shutDown(reason);
    pc::exit(status);
}

}  // namespace vk7
