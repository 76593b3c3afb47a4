// The cells of the text page. One that lies off the page reads as blank and takes no writes.
#pragma once

#include "qrctypes.h"

namespace txt {

// The library takes every position and size modulo 256.
struct Box {
    Box(UINT8 column, UINT8 row, UINT8 width, UINT8 height) : left(column), top(row), width(width), height(height) {}

    UINT32 left, top, width, height;
};

UINT8 characterAt(UINT32 column, UINT32 row);
void putCharacter(UINT32 column, UINT32 row, UINT8 character);  // in the current attribute

}  // namespace txt
