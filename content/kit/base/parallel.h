// Spreads slow work, such as music tracks or the frames of a film, over the host's cores.
#pragma once

#include <cstddef>
#include <functional>

namespace kit {

// Calls job(0) to job(count - 1) in any order, and passes on what a job throws.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace kit
