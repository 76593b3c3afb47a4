// The signs that are carved, woven and painted all over the temple. Each is fitted into a box.
#pragma once

#include "content/kit/picture/shape.h"
#include "content/vk7/arena/palette.h"

namespace temple {

Shape emblemOf(Side side, Box box);  // a flame, a snowflake, a tree and the sun
Shape wyvornEmblem(Box box);
Shape eggEmblem(Box box);
Shape quillEmblem(Box box);
Shape rune(int number, Box box);  // lines, to be stroked

}  // namespace temple
