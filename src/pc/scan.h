// The one scanner: reads words and numbers from a text as scanf's conversions would, one call a
// conversion. A number that doesn't fit 32 bits, or isn't finite, is no number.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace pc {

class Scanner {
public:
    static constexpr int kBaseByPrefix = 0;  // as %i: 0x is hexadecimal, a leading 0 octal

    explicit Scanner(std::string_view text) : rest_(text) {}  // the text must outlive the scanner

    // Each of these skips white space first, and takes nothing more when it fails.
    std::optional<std::string_view> word();              // %s
    std::optional<std::int32_t> integer(int base = 10);  // %d, %x, %i; up to 0xFFFFFFFF wraps to negative
    std::optional<double> real();                        // %f
    bool literal(std::string_view text);
    bool atEnd();

    std::optional<char> character();  // %c
    std::string_view restOfLine();    // takes the line end too, and returns the text before it
    std::string_view rest() const { return rest_; }

private:
    void skipSpace();

    std::string_view rest_;
};

}  // namespace pc
