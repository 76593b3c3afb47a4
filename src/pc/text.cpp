#include "pc/text.h"

#include <algorithm>

namespace pc {

std::string toUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = toUpper(c);
    return out;
}

std::string toLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = toLower(c);
    return out;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return toUpper(x) == toUpper(y); });
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return equalsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool copyText(std::span<char> field, std::string_view text) {
    if (field.empty()) return false;
    const std::size_t kept = std::min(text.size(), field.size() - 1);
    std::char_traits<char>::move(field.data(), text.data(), kept);  // the text may be the field's own
    std::ranges::fill(field.subspan(kept), '\0');
    return kept == text.size();
}

std::string_view textOf(std::span<const char> field) {
    return {field.data(), std::size_t(std::ranges::find(field, '\0') - field.begin())};
}

}  // namespace pc
