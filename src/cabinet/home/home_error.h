// Why a home could not be filled, in words for the person who started the pod rather than for a programmer.
#pragma once

#include <filesystem>
#include <stdexcept>

namespace cabinet {

class HomeError : public std::runtime_error {
public:
    // Looks at the home's disk: full, read-only, or what else the host said.
    HomeError(const std::filesystem::path& home, const std::filesystem::path& disk,
              const std::filesystem::filesystem_error& failure);
};

}  // namespace cabinet
