// ASC text as a run of labels, each ended by a colon and followed by its value. Where a value is
// missing or malformed, the program ends with a message.
#pragma once

#include <optional>
#include <string_view>

namespace polywend {

[[noreturn]] void failReading();

class AscText {
public:
    explicit AscText(std::string_view text) : rest_(text) {}

    // The next label, which may span lines, less any page header before it. Nothing at the end of the text.
    std::optional<std::string_view> ASC_read_to_colon();
    // The next text between double quotes.
    std::string_view ASC_read_to_quote();

    int integer();
    double real();
    // Passes over a label, whatever it says, to reach its value.
    AscText& after(char labelEnd);
    void skipLine();

private:
    std::optional<std::string_view> takeUpTo(char end);

    std::string_view rest_;
};

// The label without its first word and without any page header behind that.
std::string_view afterFirstWord(std::string_view label);

}  // namespace polywend
