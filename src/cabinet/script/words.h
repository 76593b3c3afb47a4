// The words of one line of a script, taken one after another.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "pc/machine/clock.h"
#include "pc/scan.h"

namespace cabinet {

struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Each call throws ScriptError if the next word isn't what it is after; `what` names that for the message.
class Words {
public:
    explicit Words(std::string_view line) : scanner_(line) {}

    std::string word(std::string_view what);
    std::string quoted(std::string_view what);  // \" stands for a quotation mark
    std::string fileName();                     // quoted if it has blanks
    double number(std::string_view what, double lowest, double highest);
    int integer(std::string_view what, int lowest, int highest);
    pc::Duration seconds();
    int seat();  // written 1 or 2, given as 0 or 1

    // The row of a table whose `name` is the next word.
    template <class Row, std::size_t N>
    const Row& oneOf(std::string_view what, const Row (&table)[N]) {
        const std::string found = word(what);
        std::string names;
        for (const Row& row : table) {
            if (row.name == found) return row;
            names += (names.empty() ? "" : ", ") + std::string(row.name);
        }
        throw ScriptError("unknown " + std::string(what) + " '" + found + "' (one of: " + names + ")");
    }

    bool take(std::string_view expected);  // only if it is the next word
    bool atEnd() { return scanner_.atEnd(); }
    void end();

private:
    pc::Scanner scanner_;
};

}  // namespace cabinet
