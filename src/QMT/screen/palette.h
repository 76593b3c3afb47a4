// The sixteen colours, which are the same on the VGA screen and on the channels.
#pragma once

#include "QMT/screen/screen.h"
#include "pix_types.h"

inline constexpr PIXCOL pixColour[kColours] = {
    {0, 0, 0, 0},     {0, 0, 255, 0},     {0, 255, 0, 0},     {0, 255, 255, 0},   {255, 0, 0, 0},   {255, 0, 255, 0},
    {255, 84, 0, 0},  {168, 168, 168, 0}, {132, 132, 132, 0}, {84, 84, 252, 0},   {84, 255, 84, 0}, {84, 255, 255, 0},
    {255, 84, 84, 0}, {255, 84, 255, 0},  {255, 255, 0, 0},   {255, 255, 255, 0},
};

constexpr UINT32 inkOf(UINT32 colour) { return colour % kColours; }
constexpr UINT32 paperOf(UINT32 colour) { return (colour >> EXP_PAPER_SHIFT) % kColours; }
