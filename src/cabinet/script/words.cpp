#include "cabinet/script/words.h"

#include "cabinet/seat.h"
#include "pc/format.h"

namespace cabinet {
namespace {

constexpr double kLongestWait = 1e7;  // seconds

}  // namespace

std::string Words::word(std::string_view what) {
    const auto word = scanner_.word();
    if (!word) throw ScriptError(pc::format("%s is missing", what));
    return std::string(*word);
}

std::string Words::quoted(std::string_view what) {
    if (!scanner_.literal("\"")) throw ScriptError(pc::format("%s must stand in quotation marks", what));
    std::string text;
    while (const auto c = scanner_.character()) {
        if (*c == '"') return text;
        text += *c == '\\' && scanner_.rest().starts_with('"') ? *scanner_.character() : *c;
    }
    throw ScriptError(pc::format("%s has no closing quotation mark", what));
}

std::string Words::fileName() { return !atEnd() && scanner_.rest().starts_with('"') ? quoted("FILE") : word("FILE"); }

double Words::number(std::string_view what, double lowest, double highest) {
    const std::string text = word(what);
    pc::Scanner digits(text);
    const auto value = digits.real();
    if (!value || !digits.atEnd() || *value < lowest || *value > highest)
        throw ScriptError(pc::format("%s must be a number from %.9g to %.9g, not '%s'", what, lowest, highest, text));
    return *value;
}

int Words::integer(std::string_view what, int lowest, int highest) {
    const std::string text = word(what);
    pc::Scanner digits(text);
    const auto value = digits.integer(text.starts_with("0x") ? 16 : 10);
    if (!value || !digits.atEnd() || *value < lowest || *value > highest)
        throw ScriptError(pc::format("%s must be a whole number from %d to %d, not '%s'", what, lowest, highest, text));
    return *value;
}

pc::Duration Words::seconds() { return pc::fromSeconds(number("SECONDS", 0, kLongestWait)); }

int Words::seat() { return integer("SEAT", 1, kSeats) - 1; }

bool Words::take(std::string_view expected) {
    pc::Scanner ahead = scanner_;
    if (ahead.word() != expected) return false;
    scanner_ = ahead;
    return true;
}

void Words::end() {
    if (const auto extra = scanner_.word()) throw ScriptError(pc::format("unexpected '%s'", *extra));
}

}  // namespace cabinet
