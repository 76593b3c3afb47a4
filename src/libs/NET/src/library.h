// What the library's modules share: the card, and whether it may be used.
#pragma once

#include "adapter.h"

namespace net {

inline bool CardPresent = false;
inline Adapter_Struc adapter;

void forgetGroups();
void destroyAllPackets();

}  // namespace net
