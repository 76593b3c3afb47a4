// The broadcast FIFO, which carries every command to every card:
//
//     sendPaced(Opcode::Circle).channels().words(x, y, radius);
#pragma once

#include <concepts>
#include <span>

#include "matrix.h"
#include "pix_types.h"
#include "registers/kernel.h"

VOID PIXI_OutWordBCFIFO(UINT16 value);
VOID PIXI_OutLongBCFIFO(UINT32 value);
VOID PIXI_OutFloatBCFIFO(FLOAT32 fvalue);

enum PixFifoTest : UINT32 { PIXI_FIFO_FULL, PIXI_FIFO_HALF_FULL, PIXI_FIFO_EMPTY };

// The mask's active channels that have a card whose FIFO passes the test.
UINT32 PIXI_FIFOStatus(UINT32 channel, UINT32 flag);

namespace pix {

using reg::kernel::Opcode;

constexpr UINT32 rgb(PIXCOL colour) { return colour.red | colour.green << 8 | colour.blue << 16; }
constexpr UINT32 rgbWithFlags(PIXCOL colour) { return rgb(colour) | UINT32{colour.flags} << 24; }

// The parameters of a command under way. Each goes out as it is named.
class Parameters {
public:
    Parameters words(std::integral auto... values) const { return (PIXI_OutWordBCFIFO(values), ...), *this; }
    Parameters longs(std::integral auto... values) const { return (PIXI_OutLongBCFIFO(values), ...), *this; }
    Parameters floats(std::floating_point auto... values) const { return (PIXI_OutFloatBCFIFO(values), ...), *this; }
    Parameters vector(QRCVEC v) const { return floats(v.x, v.y, v.z); }
    Parameters pens(std::span<const PIXCOL> colours) const;
    Parameters channels() const;  // the selected ones
};

Parameters send(Opcode opcode);

// Waits until every FIFO is less than half full.
void waitForRoom();
Parameters sendPaced(Opcode opcode);

}  // namespace pix
