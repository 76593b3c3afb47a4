#include "games/KORVA/scene/dbs_reader.h"

#include <algorithm>
#include <cctype>

#include "misc_file.h"
#include "pc/file.h"

namespace korva {
namespace {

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
    return DbsReader(std::move(*text));
}

// The scanner keeps its place as an offset into the moved text.
DbsReader::DbsReader(DbsReader&& other) noexcept
    : text_(std::move(other.text_)),
      scanner_(std::string_view(text_).substr(text_.size() - other.scanner_.rest().size())) {}

std::optional<std::string_view> DbsReader::keyword() {
    for (;;) {
        const auto next = word();
        if (!next || !startsWithInAnyCase(*next, "REM")) return next;
        DBS_skip_line();
    }
}

std::optional<FLOAT32> DbsReader::real() {
    const auto value = scanner_.real();
    if (!value) return std::nullopt;
    return static_cast<FLOAT32>(*value);
}

void DbsReader::DBS_skip_line() {
    const std::string_view rest = scanner_.rest();
    const std::size_t end = std::min(rest.find_first_of("\r\n"), rest.size());
    scanner_ = pc::Scanner(rest.substr(end));
}

}  // namespace korva
