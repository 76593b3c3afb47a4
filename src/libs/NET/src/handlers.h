// The table of atom handlers, and the walk that hands a frame's atoms to them.
#pragma once

#include <span>

#include "net.h"

namespace net {

inline UINT32 DodgyAtomCount = 0;  // atoms that nobody wanted
inline UINT8 LastAtomType = 0;

void forgetHandlers();

// Stops at the first length that points beyond the payload, or beyond the frame.
void dispatchFrame(std::span<UINT8> frame);

}  // namespace net
