#include "tools/version/marker_scanner.h"

#include <algorithm>

namespace version {
namespace {

constexpr std::size_t kLongestValue = 499;
constexpr std::size_t kLongestName = 4;

// By Keyword. The dollar signs are put in at run time, or this table would be markers in the tool's own file.
constexpr const char* kBlankedKeywords[] = {" VER:", " DATETIME:", " COPY:", " COMPILER:"};

struct MarkerKeyword {
    Keyword keyword;
    std::string text = keywordText(keyword);
    std::size_t matched = 0;
};

}  // namespace

std::string keywordText(Keyword keyword) {
    std::string text = kBlankedKeywords[static_cast<int>(keyword)];
    text.front() = '$';
    return text;
}

std::optional<Marker> MarkerScanner::VER_next_marker() {
    const auto keyword = findKeyword();
    const auto value = keyword ? readValue() : std::nullopt;
    if (!value) return std::nullopt;
    const std::string name = value->substr(0, std::min(value->find(' '), kLongestName));
    const std::size_t textStart = std::min(value->find_first_not_of(' ', name.size()), value->size());
    return Marker{*keyword, name, value->substr(textStart)};
}

std::optional<char> MarkerScanner::nextByte() {
    if (position_ == filled_) {
        filled_ = file_.read(block_);
        position_ = 0;
    }
    if (filled_ == 0) return std::nullopt;
    return static_cast<char>(block_[position_++]);
}

std::optional<Keyword> MarkerScanner::findKeyword() {
    MarkerKeyword candidates[] = {{Keyword::Version}, {Keyword::DateTime}, {Keyword::Copyright}, {Keyword::Compiler}};
    while (const auto byte = nextByte()) {
        for (auto& [keyword, text, matched] : candidates) {
            matched = *byte == text[matched] ? matched + 1 : 0;
            if (matched == text.size()) return keyword;
        }
    }
    return std::nullopt;
}

std::optional<std::string> MarkerScanner::readValue() {
    std::string value;
    while (const auto byte = nextByte()) {
        if (*byte == '\0' || *byte == '\r' || *byte == '\n' || value.size() == kLongestValue) return value;
        value += *byte;
    }
    return std::nullopt;
}

}  // namespace version
