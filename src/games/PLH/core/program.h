// What the whole program knows about itself: how it was started, which hardware it found, and the clock read
// once a frame. Set during start-up, and read everywhere after.
#pragma once

#include <array>

#include "qrctypes.h"
#include "timer.h"

namespace plh {

inline constexpr char kProgramVersion[] = "01.25.02";

inline constexpr int kUnits = 2;  // display units of one PC, each serving one seat

// How the program was started.
inline bool DiagnosticsMode = false;
inline bool CameraMachine = false;  // follows games over the network and plays none
inline bool PseudoCamera = false;   // a camera machine without the two extra game records
inline bool AcceptConfig = false;
inline bool FixCD = false;
inline bool OperatorScreenRequested = false;

inline bool MessagesOff = false;
inline bool SixteenBit = false;
inline bool Running = false;  // start-up is over; diagnostic lines go to the message window
inline bool ExitRequested = false;

// What start-up found. HW_Active is a mask of display units, bit u for unit u on graphics channel u + 1.
inline UINT32 HW_Active = 0;
inline INT32 PIX_Active = 0;
inline INT32 TRK_Active = 0;
inline INT32 CTRL_Active = 0;
inline INT32 CD_Active = 0;
inline INT32 SND_Active = 0;

struct Rgb {
    UINT8 red, green, blue;
};
// One per seat, then white for everything else.
inline constexpr std::array<Rgb, 5> PlayerColours{
    {{255, 0, 0}, {255, 255, 0}, {0, 82, 255}, {0, 200, 0}, {255, 255, 255}}};

// The experience's audio tracks on each unit's disc, in logical order.
inline constexpr int kMostAudioTracks = 100;
inline std::array<std::array<INT32, kMostAudioTracks>, kUnits> AudioTracks{};

// Each unit's picture: a gamma above 2.0 falls back by 2.0 a frame, and the fade runs from 0 black to 1.
inline std::array<FLOAT32, kUnits> ChannelGamma{2.0f, 2.0f};
inline std::array<FLOAT32, kUnits> ChannelFade{1.0f, 1.0f};

// The game clock, counting up from the program's load.
inline QrcTimer FrameTimer;
inline FLOAT32 Now = 0;        // seconds, read once a frame
inline FLOAT32 FrameTime = 0;  // since the previous frame
inline bool NewSecond = false;  // in the first frame of each whole second

// The experience frame's control-board player of a display unit.
constexpr UINT32 playerOfUnit(int unit) { return 1u << unit; }

}  // namespace plh
