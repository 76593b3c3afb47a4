// The block that the communications test sends round. Its first two bytes check the even and the odd ones.
#pragma once

#include <array>
#include <span>

#include "qrctypes.h"

using NETBLOCK = std::array<UINT8, 1450>;

NETBLOCK makeTestBlock();
bool isIntactBlock(std::span<const UINT8> received);
