// The InsideTRAK tracker card: ASCII commands go in a byte at a time, replies come out as 16-bit words
// with text low byte first.
#pragma once

#include <cstdint>
#include <numbers>

namespace reg::insidetrak {

enum Port : std::uint16_t {
    Data = 0,
    Status = 1,  // on reading; writing to port 1 or 2 asks for that station's record
};
inline constexpr std::uint16_t kPortCount = 4;

inline constexpr std::uint8_t kReplyWaiting = 0x01;
inline constexpr std::uint8_t kAcceptsByte = 0x02;

inline constexpr int kStations = 2;  // numbered from 1

enum Command : char {
    // These three act at once.
    Reset = 'W',
    SystemStatus = 'S',
    Prepare = 'D',

    // These take numbers, separated by commas and ended by a carriage return.
    StationState = 'l',  // station, on; the station alone asks
    AttitudeFilter = 'v',
    PositionFilter = 'x',
    Sync = 'y',            // 0 internal, 1 external
    Hemisphere = 'H',      // station, vector
    ResetAlignment = 'R',  // station
    Alignment = 'A',       // station, origin, a point on the x axis, a point on the y axis; inches
    Boresight = 's',       // station, azimuth, elevation, roll; degrees
};

inline constexpr int kStatusWords = 28;
inline constexpr int kStatusVersionAt = 15;  // byte offsets
inline constexpr int kStatusNameAt = 25;
inline constexpr char kName[] = "InsideTRAK";

inline constexpr int kStationStateWords = 4;
inline constexpr int kStationFlagsAt = 3;  // '1' or '0' for each station

// A point record. Azimuth is sent less a quarter turn, and roll as half a turn less the roll.
enum RecordWord : int { Error, X, Y, Z, Azimuth, Elevation, Roll };
inline constexpr int kRecordWords = 8;
inline constexpr double kMillimetresPerCount = 3000.0 / 32767;
inline constexpr double kRadiansPerCount = std::numbers::pi / 32767;

inline constexpr double kMillimetresPerInch = 25.4;

}  // namespace reg::insidetrak
