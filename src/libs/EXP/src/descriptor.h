// A disc's descriptor block: "EXPS", and from the offset in bytes 8 to 11 such lines as "CODE:VK7".
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "cd.h"

using DescriptorBlock = std::array<UINT8, CD_SECTOR_SIZE>;

bool EXPI_HasSignature(const DescriptorBlock& block);

// What follows the key up to the first control character; empty if the key is not there.
std::string EXPI_GetDataFromSerialTrack(const DescriptorBlock& block, std::string_view key);

// Decimal numbers separated by blanks or commas. A place without digits counts as 0.
std::vector<INT32> EXPI_GetInts(std::string_view text, std::size_t maximum);
