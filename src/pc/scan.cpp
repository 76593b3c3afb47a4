#include "pc/scan.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "pc/text.h"

namespace pc {
namespace {

bool takeMinus(std::string_view& text) {
    const bool minus = text.starts_with('-');
    if (minus || text.starts_with('+')) text.remove_prefix(1);
    return minus;
}

bool takeHexPrefix(std::string_view& text) {
    if (text.size() < 3 || !startsWithIgnoringCase(text, "0x")) return false;
    const char digit = toLower(text[2]);
    if (!isDigit(digit) && (digit < 'a' || digit > 'f')) return false;
    text.remove_prefix(2);
    return true;
}

}  // namespace

void Scanner::skipSpace() {
    while (!rest_.empty() && isSpace(rest_.front())) rest_.remove_prefix(1);
}

std::optional<std::string_view> Scanner::word() {
    if (atEnd()) return std::nullopt;
    const auto word = rest_.substr(0, std::ranges::find_if(rest_, isSpace) - rest_.begin());
    rest_.remove_prefix(word.size());
    return word;
}

std::optional<std::int32_t> Scanner::integer(int base) {
    skipSpace();
    std::string_view text = rest_;
    const bool minus = takeMinus(text);
    if ((base == 16 || base == kBaseByPrefix) && takeHexPrefix(text)) base = 16;
    if (base == kBaseByPrefix) base = text.starts_with('0') ? 8 : 10;

    std::uint32_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
    if (error != std::errc{} || (minus && magnitude > 1u << 31)) return std::nullopt;
    rest_.remove_prefix(end - rest_.data());
    return std::int32_t(minus ? 0u - magnitude : magnitude);
}

std::optional<double> Scanner::real() {
    skipSpace();
    std::string_view text = rest_;
    const bool minus = takeMinus(text);
    if (text.starts_with('-')) return std::nullopt;

    double magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error != std::errc{} || !std::isfinite(magnitude)) return std::nullopt;
    rest_.remove_prefix(end - rest_.data());
    return minus ? -magnitude : magnitude;
}

bool Scanner::literal(std::string_view text) {
    skipSpace();
    if (!rest_.starts_with(text)) return false;
    rest_.remove_prefix(text.size());
    return true;
}

bool Scanner::atEnd() {
    skipSpace();
    return rest_.empty();
}

std::optional<char> Scanner::character() {
    if (rest_.empty()) return std::nullopt;
    const char c = rest_.front();
    rest_.remove_prefix(1);
    return c;
}

std::string_view Scanner::restOfLine() {
    auto line = rest_.substr(0, rest_.find('\n'));
    rest_.remove_prefix(std::min(line.size() + 1, rest_.size()));
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

}  // namespace pc
