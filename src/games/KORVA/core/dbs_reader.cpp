#include "games/KORVA/core/dbs_reader.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "misc_file.h"
#include "pc/file.h"

namespace korva {
namespace {

bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

}  // namespace

bool equalInAnyCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return upper(x) == upper(y); });
}

bool startsWithInAnyCase(std::string_view word, std::string_view start) {
    return word.size() >= start.size() && equalInAnyCase(word.substr(0, start.size()), start);
}

std::optional<DbsReader> DbsReader::open(std::string_view name) {
    auto text = pc::readTextFile(FILE_ConstructName(std::string(name).c_str()));
    if (!text) return std::nullopt;
    std::optional<DbsReader> reader(std::in_place, std::string_view{});
    reader->owned_ = std::move(*text);
    reader->text_ = reader->owned_;
    return reader;
}

std::optional<std::string_view> DbsReader::word() {
    while (at_ < text_.size() && isBlank(text_[at_])) ++at_;
    if (at_ == text_.size()) return std::nullopt;
    const std::size_t start = at_;
    while (at_ < text_.size() && !isBlank(text_[at_])) ++at_;
    return text_.substr(start, at_ - start);
}

std::optional<std::string_view> DbsReader::keyword() {
    for (;;) {
        const auto next = word();
        if (!next || !startsWithInAnyCase(*next, "REM")) return next;
        DBS_skip_line();
    }
}

std::optional<INT32> DbsReader::integer() {
    const auto next = word();
    if (!next) return std::nullopt;
    INT32 value = 0;
    const auto [end, error] = std::from_chars(next->data() + (next->starts_with('+') ? 1 : 0), next->data() + next->size(), value);
    if (error != std::errc{} || end != next->data() + next->size()) return std::nullopt;
    return value;
}

std::optional<FLOAT32> DbsReader::real() {
    const auto next = word();
    if (!next) return std::nullopt;
    FLOAT32 value = 0;
    const auto [end, error] = std::from_chars(next->data() + (next->starts_with('+') ? 1 : 0), next->data() + next->size(), value);
    if (error != std::errc{} || end != next->data() + next->size()) return std::nullopt;
    return value;
}

void DbsReader::DBS_skip_line() {
    while (at_ < text_.size() && text_[at_] != '\r' && text_[at_] != '\n') ++at_;
}

}  // namespace korva
