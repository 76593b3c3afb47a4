// Finds the version markers among the raw bytes of a file.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "pc/file.h"

namespace version {

enum class Keyword { Version, DateTime, Copyright, Compiler };

// The word that begins such a marker, from its dollar sign to its colon.
std::string keywordText(Keyword keyword);

struct Marker {
    Keyword keyword;
    std::string name;  // the first four characters at most
    std::string text;
};

class MarkerScanner {
public:
    explicit MarkerScanner(pc::File& file) : file_(file) {}

    // Nothing at the end of the file, even in the middle of a marker.
    std::optional<Marker> VER_next_marker();

private:
    std::optional<char> nextByte();
    std::optional<Keyword> findKeyword();
    std::optional<std::string> readValue();

    pc::File& file_;
    std::array<std::uint8_t, 2048> block_{};
    std::size_t filled_ = 0;
    std::size_t position_ = 0;
};

}  // namespace version
