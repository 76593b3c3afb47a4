// Reads the fields of a data file. After one that is missing, all give zero: read a record, then ask ok() once.
#pragma once

#include <cctype>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include "matrix.h"
#include "pc/scan.h"

namespace games {

class FieldReader {
public:
    enum class Comments {
        None,
        Rem,  // a word that begins with REM, in any case, comments out the rest of its line
    };

    // The text must outlive the reader.
    explicit FieldReader(std::string_view text, Comments comments = Comments::None)
        : scanner_(text), comments_(comments) {}

    std::string_view word() { return ok_ ? taken(next().word()) : std::string_view(); }
    int integer() { return ok_ ? taken(next().integer()) : 0; }

    float real() {
        const double value = ok_ ? taken(next().real()) : 0;
        ok_ = ok_ && std::fabs(value) <= std::numeric_limits<float>::max();
        return ok_ ? static_cast<float>(value) : 0;
    }

    QRCVEC vector() { return {real(), real(), real()}; }
    void literal(std::string_view text) { ok_ = ok_ && next().literal(text); }

    bool ok() const { return ok_; }
    bool atNumber() { return pc::Scanner(next()).real().has_value(); }
    bool atEnd() { return next().atEnd(); }

private:
    template <class T>
    T taken(std::optional<T> field) {
        ok_ = field.has_value();
        return field.value_or(T());
    }

    // The scanner, past any comments.
    pc::Scanner& next() {
        if (comments_ == Comments::Rem) {
            while (isRemark(pc::Scanner(scanner_).word())) {
                scanner_.word();
                scanner_.restOfLine();
            }
        }
        return scanner_;
    }

    static bool isRemark(std::optional<std::string_view> word) {
        constexpr std::string_view kRemark = "REM";
        if (!word || word->size() < kRemark.size()) return false;
        for (std::size_t i = 0; i < kRemark.size(); ++i) {
            if (std::toupper(static_cast<unsigned char>((*word)[i])) != kRemark[i]) return false;
        }
        return true;
    }

    pc::Scanner scanner_;
    Comments comments_;
    bool ok_ = true;
};

constexpr bool isIndex(int value, int count) { return value >= 0 && value < count; }

}  // namespace games
