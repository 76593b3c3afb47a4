// The game's text data files, read as words separated by white space, as its resource files are written.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "qrctypes.h"

namespace korva {

class DbsReader {
public:
    explicit DbsReader(std::string_view text) : text_(text) {}

    // The whole file, opened through the search path; nothing if it can't be opened.
    static std::optional<DbsReader> open(std::string_view name);

    std::optional<std::string_view> word();
    // A record's first word: one beginning with REM, in any case, skips the rest of its line, and so on.
    std::optional<std::string_view> keyword();
    std::optional<INT32> integer();  // nothing at the end or for a word that isn't a whole number
    std::optional<FLOAT32> real();

    void DBS_skip_line();  // up to a carriage return, a line feed or the end

private:
    std::string owned_;
    std::string_view text_;
    std::size_t at_ = 0;
};

bool startsWithInAnyCase(std::string_view word, std::string_view start);
bool equalInAnyCase(std::string_view a, std::string_view b);

}  // namespace korva
