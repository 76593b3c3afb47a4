// Letter case as DOS sees it, and the fixed character fields of records.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace pc {

constexpr char toUpper(char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }
constexpr char toLower(char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }
constexpr bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);
bool equalsIgnoringCase(std::string_view a, std::string_view b);
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix);
std::string_view trimmed(std::string_view text);

// Fills a field with the text and NULs. False if the text had to be cut to leave room for one NUL.
bool copyText(std::span<char> field, std::string_view text);

// A field's text up to its first NUL, or all of it.
std::string_view textOf(std::span<const char> field);

}  // namespace pc
