// A library's table of error codes and texts, and the two styles in which an error is printed.
//
//     constexpr qrc::ErrorText kTexts[] = {{0, "No error"}, {CTRL_ERR_NOT_OPEN, "Library not open"}};
//     constexpr qrc::ErrorTable kErrors{"CTRL", kTexts};
#pragma once

#include <span>

#include "pc/console.h"
#include "qrctypes.h"

namespace qrc {

inline constexpr CHAR kUnrecognizedError[] = "Unrecognized error occurred";

struct ErrorText {
    INT32 code;
    const CHAR* text;
};

struct ErrorTable {
    const CHAR* library;
    std::span<const ErrorText> rows;

    constexpr const CHAR* text(INT32 code, const CHAR* otherwise = nullptr) const {
        for (const ErrorText& row : rows) {
            if (row.code == code) return row.text;
        }
        return otherwise;
    }

    // MISC ERROR (-3) : Bad version.
    void printUpperCase(INT32 code) const {
        pc::print("%s ERROR (%ld) : %s.\n", library, code, text(code, "Unknown error code"));
    }

    // NET Error : (-3) Bad version
    void printMixedCase(INT32 code, const CHAR* otherwise = kUnrecognizedError) const {
        pc::print("%s Error : (%d) %s\n", library, code, text(code, otherwise));
    }
};

}  // namespace qrc
