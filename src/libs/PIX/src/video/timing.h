// The timing of each video standard that a standard card can make.
#pragma once

#include <span>

#include "qrctypes.h"

// Entries `start` to `end` of a DPRAM table have the bit set.
struct PIXSYNCRUN {
    INT16 start, end, bit;
};
using PIXSYNCLIST = std::span<const PIXSYNCRUN>;

struct PIXVIDEO {
    const CHAR* vidtext;
    UINT8 srcClk;
    UINT8 control;
    UINT16 activeTopLine[3];             // first line of field A, first line of field B, number of lines
    UINT16 phase[3];                     // where the phase bit starts and stops alternating; the pixel clock's rotation
    PIXSYNCLIST hsync0, hsync1, hsync2;  // by pixel clock
    PIXSYNCLIST vsync;                   // by scan line
};

namespace pix {

enum ActiveLines { FirstLineA, FirstLineB, LineCount };
enum Phase { PhaseStart, PhaseEnd, ClockRotation };

// Null for a mode that a standard card cannot make.
const PIXVIDEO* timingOf(INT32 videoMode);

}  // namespace pix
