#include "pc/format.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "pc/text.h"

namespace pc {
namespace {

using Kind = FormatArgument::Kind;

constexpr int kNoPrecision = -1;
constexpr int kWidest = kLongestFormatted;

struct Conversion {
    std::string flags;
    int width = 0;  // negative: to the left
    int precision = kNoPrecision;
    bool wide = false;
    char letter = '\0';
};

class Formatter {
public:
    Formatter(std::string_view text, std::span<const FormatArgument> arguments) : text_(text), arguments_(arguments) {}

    std::string run() {
        while (!text_.empty() && out_.size() < kLongestFormatted) {
            const auto plain = text_.substr(0, text_.find('%'));
            out_ += plain;
            text_.remove_prefix(plain.size());
            if (take('%')) convert(readConversion());
        }
        out_.resize(std::min(out_.size(), kLongestFormatted));
        return std::move(out_);
    }

private:
    char peek() const { return text_.empty() ? '\0' : text_.front(); }

    char next() {
        const char c = peek();
        if (!text_.empty()) text_.remove_prefix(1);
        return c;
    }

    bool take(char c) { return peek() == c && next(); }

    const FormatArgument* nextArgument(Kind kind) {
        if (arguments_.empty()) return nullptr;
        const FormatArgument& argument = arguments_.front();
        arguments_ = arguments_.subspan(1);
        return argument.kind == kind ? &argument : nullptr;
    }

    int readCount() {
        if (take('*')) {
            const auto* argument = nextArgument(Kind::Integer);
            return argument ? std::clamp<std::int64_t>(argument->integer, -kWidest, kWidest) : 0;
        }
        int count = 0;
        while (isDigit(peek())) count = std::min(count * 10 + (next() - '0'), kWidest);
        return count;
    }

    Conversion readConversion() {
        Conversion conversion;
        while (std::string_view("-+ #0").find(peek()) != std::string_view::npos) conversion.flags += next();
        conversion.width = readCount();
        if (conversion.flags.find('-') != std::string::npos) conversion.width = -std::abs(conversion.width);
        if (take('.')) conversion.precision = readCount();
        conversion.wide = text_.starts_with("ll");
        while (take('l') || take('h')) {
        }
        conversion.letter = next();
        return conversion;
    }

    void convert(const Conversion& conversion) {
        const auto isOneOf = [&](std::string_view letters) { return letters.find(conversion.letter) != letters.npos; };
        if (isOneOf("%")) {
            out_ += '%';
        } else if (isOneOf("s")) {
            if (const auto* argument = nextArgument(Kind::Text))
                pad(argument->text.substr(0, std::size_t(conversion.precision)), conversion.width);
        } else if (isOneOf("fFeEgG")) {
            if (const auto* argument = nextArgument(Kind::Real)) number(conversion, "", argument->real);
        } else if (isOneOf("cdiuoxX")) {
            if (const auto* argument = nextArgument(Kind::Integer)) integer(conversion, argument->integer);
        }
    }

    void integer(const Conversion& conversion, long long value) {
        const bool isSigned = conversion.letter == 'd' || conversion.letter == 'i';
        if (conversion.letter == 'c')
            pad(std::string(1, char(value)), conversion.width);
        else if (conversion.wide)
            number(conversion, "ll", value);
        else if (isSigned)
            number(conversion, "", std::int32_t(value));
        else
            number(conversion, "", std::uint32_t(value));
    }

    void number(const Conversion& conversion, const char* size, auto value) {
        const std::string pattern = '%' + conversion.flags + "*.*" + size + conversion.letter;
        char digits[kLongestFormatted + 1];
        std::snprintf(digits, sizeof digits, pattern.c_str(), conversion.width, conversion.precision, value);
        out_ += digits;
    }

    void pad(std::string_view text, int width) {
        const std::size_t blanks = std::max<std::ptrdiff_t>(std::abs(width) - std::ssize(text), 0);
        if (width > 0) out_.append(blanks, ' ');
        out_ += text;
        if (width < 0) out_.append(blanks, ' ');
    }

    std::string_view text_;
    std::span<const FormatArgument> arguments_;
    std::string out_;
};

}  // namespace

std::string formatList(std::string_view text, std::initializer_list<FormatArgument> arguments) {
    return Formatter(text, {arguments.begin(), arguments.size()}).run();
}

}  // namespace pc
