// Reads the fields of a data file. After one that is missing, all give zero: read a record, then ask ok() once.
#pragma once

#include <cmath>
#include <limits>

#include "matrix.h"
#include "pc/scan.h"

namespace games {

class FieldReader {
public:
    explicit FieldReader(std::string_view text) : scanner_(text) {}  // the text must outlive the reader

    std::string_view word() { return ok_ ? taken(scanner_.word()) : std::string_view(); }
    int integer() { return ok_ ? taken(scanner_.integer()) : 0; }

    float real() {
        const double value = ok_ ? taken(scanner_.real()) : 0;
        ok_ = ok_ && std::fabs(value) <= std::numeric_limits<float>::max();
        return ok_ ? static_cast<float>(value) : 0;
    }

    QRCVEC vector() { return {real(), real(), real()}; }
    void literal(std::string_view text) { ok_ = ok_ && scanner_.literal(text); }

    bool ok() const { return ok_; }
    bool atNumber() const { return pc::Scanner(scanner_).real().has_value(); }
    bool atEnd() { return scanner_.atEnd(); }

private:
    template <class T>
    T taken(std::optional<T> field) {
        ok_ = field.has_value();
        return field.value_or(T());
    }

    pc::Scanner scanner_;
    bool ok_ = true;
};

constexpr bool isIndex(int value, int count) { return value >= 0 && value < count; }

}  // namespace games
