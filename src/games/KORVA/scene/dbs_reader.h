// The game's text data files, read word by word as formatted input reads them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "pc/scan.h"
#include "qrctypes.h"

namespace korva {

class DbsReader {
public:
    // The whole file, opened through the search path; nothing if it can't be opened.
    static std::optional<DbsReader> open(std::string_view name);

    DbsReader(const DbsReader&) = delete;
    DbsReader(DbsReader&& other) noexcept;

    std::optional<std::string_view> word() { return scanner_.word(); }
    std::optional<std::string_view> peekWord() const { return pc::Scanner(scanner_).word(); }  // and keeps it
    // A record's first word. One that begins with REM, in any case, skips the rest of its line.
    std::optional<std::string_view> keyword();
    std::optional<INT32> integer() { return scanner_.integer(); }
    std::optional<FLOAT32> real();

    void DBS_skip_line();                      // up to a carriage return, a line feed or the end
    bool atEnd() { return scanner_.atEnd(); }  // nothing but white space is left

private:
    explicit DbsReader(std::string text) : text_(std::move(text)), scanner_(text_) {}

    std::string text_;
    pc::Scanner scanner_;
};

bool startsWithInAnyCase(std::string_view word, std::string_view start);
bool equalInAnyCase(std::string_view a, std::string_view b);

}  // namespace korva
