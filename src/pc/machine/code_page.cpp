#include "pc/machine/code_page.h"

namespace pc {

std::string toUtf8(std::string_view screenText) {
    std::string out;
    for (const unsigned char c : screenText) {
        const unsigned code = c == '\n' ? c : kCodePage437[c];
        const auto tail = [code](int shift) { return char(0x80 | (code >> shift & 0x3F)); };
        if (code < 0x80)
            out += char(code);
        else if (code < 0x800)
            out += {char(0xC0 | code >> 6), tail(0)};
        else
            out += {char(0xE0 | code >> 12), tail(6), tail(0)};
    }
    return out;
}

}  // namespace pc
