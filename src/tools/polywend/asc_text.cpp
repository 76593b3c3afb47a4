#include "tools/polywend/asc_text.h"

#include <algorithm>

#include "pc/scan.h"
#include "pc/text.h"
#include "tools/polywend/fatal_error.h"

namespace polywend {
namespace {

constexpr std::size_t kLongestLabel = 267;

bool isVisible(char c) { return static_cast<unsigned char>(c) > ' '; }

std::string_view fromFirstVisible(std::string_view text) { return {std::ranges::find_if(text, isVisible), text.end()}; }

std::string_view fromSecondWord(std::string_view text) {
    return fromFirstVisible({std::ranges::find_if_not(text, isVisible), text.end()});
}

std::string_view withoutPageHeaders(std::string_view label) {
    while (pc::startsWithIgnoringCase(label, "Page ")) label = fromSecondWord(fromSecondWord(label));
    return label;
}

template <class Value>
Value required(const std::optional<Value>& value) {
    if (!value) failReading();
    return *value;
}

}  // namespace

void failReading() { ASC_fatal_error("Error reading ASC file: tell Dorrin"); }

std::string_view afterFirstWord(std::string_view label) { return withoutPageHeaders(fromSecondWord(label)); }

std::optional<std::string_view> AscText::ASC_read_to_colon() {
    const auto text = takeUpTo(':');
    if (!text) return std::nullopt;
    const std::string_view label = withoutPageHeaders(fromFirstVisible(*text));
    if (label.size() > kLongestLabel) ASC_fatal_error("Label too long in ASC file");
    return label;
}

std::string_view AscText::ASC_read_to_quote() {
    const std::string_view name = required(after('"').takeUpTo('"'));
    if (name.find('\n') != std::string_view::npos) failReading();
    return name;
}

int AscText::integer() {
    pc::Scanner scanner(rest_);
    const int value = required(scanner.integer());
    rest_ = scanner.rest();
    return value;
}

double AscText::real() {
    pc::Scanner scanner(rest_);
    const double value = required(scanner.real());
    rest_ = scanner.rest();
    return value;
}

AscText& AscText::after(char labelEnd) {
    required(takeUpTo(labelEnd));
    return *this;
}

void AscText::skipLine() {
    if (!takeUpTo('\n')) rest_ = {};
}

std::optional<std::string_view> AscText::takeUpTo(char end) {
    const std::size_t length = rest_.find(end);
    if (length == std::string_view::npos) return std::nullopt;
    const std::string_view taken = rest_.substr(0, length);
    rest_.remove_prefix(length + 1);
    return taken;
}

}  // namespace polywend
