// The one formatter: printf's conversions, checked against the arguments at compile time.
// As on the pod's compiler an int and a long are both 32 bits, so %d and %ld are the same, and
// so are %x and %lx; only %lld and its kin show 64 bits.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace pc {

inline constexpr std::size_t kLongestFormatted = 4096;  // anything beyond is cut

struct FormatArgument {
    enum class Kind { Integer, Real, Text };

    template <class T>
    static constexpr Kind kindOf = std::is_floating_point_v<T>                  ? Kind::Real
                                   : std::is_integral_v<T> || std::is_enum_v<T> ? Kind::Integer
                                                                                : Kind::Text;

    template <class T>
    requires(kindOf<T> == Kind::Integer) FormatArgument(T value)
        : kind(Kind::Integer), integer(static_cast<std::int64_t>(value)) {}
    FormatArgument(std::floating_point auto value) : kind(Kind::Real), real(value) {}
    FormatArgument(const char* value) : kind(Kind::Text), text(value ? value : "(null)") {}
    FormatArgument(std::string_view value) : kind(Kind::Text), text(value) {}
    FormatArgument(const std::string& value) : kind(Kind::Text), text(value) {}

    Kind kind;
    std::int64_t integer = 0;
    double real = 0;
    std::string_view text;
};

constexpr bool formatTakes(std::string_view text, std::initializer_list<FormatArgument::Kind> kinds) {
    using Kind = FormatArgument::Kind;
    auto next = kinds.begin();
    const auto take = [&](Kind kind) { return next != kinds.end() && *next++ == kind; };
    const auto among = [](std::string_view set, char c) { return set.find(c) != set.npos; };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') continue;
        for (++i; i < text.size() && among("-+ #0123456789.*lh", text[i]); ++i)
            if (text[i] == '*' && !take(Kind::Integer)) return false;
        if (i == text.size()) return false;
        if (text[i] == '%') continue;
        if (!take(text[i] == 's' ? Kind::Text : among("fFeEgG", text[i]) ? Kind::Real : Kind::Integer)) return false;
    }
    return next == kinds.end();
}

// A format that is known only at run time. A conversion without a fitting argument prints nothing.
struct RuntimeFormat {
    std::string_view text;
};

void formatDoesNotMatchItsArguments();  // never defined: its name is the compiler's message

template <class... Args>
struct CheckedFormat {
    template <std::convertible_to<std::string_view> Text>
    consteval CheckedFormat(const Text& format) : text(format) {
        if (!formatTakes(text, {FormatArgument::kindOf<Args>...})) formatDoesNotMatchItsArguments();
    }
    CheckedFormat(RuntimeFormat format) : text(format.text) {}

    std::string_view text;
};

template <class... Args>
using Format = CheckedFormat<std::type_identity_t<Args>...>;

std::string formatList(std::string_view text, std::initializer_list<FormatArgument> arguments);

template <class... Args>
std::string format(Format<Args...> text, const Args&... arguments) {
    return formatList(text.text, {FormatArgument(arguments)...});
}

}  // namespace pc
