// The fixed-width types of every library's records and interfaces.
#pragma once

#include <cstdint>

using INT8 = std::int8_t;
using INT16 = std::int16_t;
using INT32 = std::int32_t;
using UINT8 = std::uint8_t;
using UINT16 = std::uint16_t;
using UINT32 = std::uint32_t;
using FLOAT32 = float;
using FLOAT64 = double;
using CHAR = char;
using VOID = void;
using BOOL = std::int16_t;
using VBOOL = std::int32_t;

inline constexpr BOOL FALSE = 0;
inline constexpr BOOL TRUE = 1;
