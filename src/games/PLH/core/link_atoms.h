// The atoms that linked PCs and a camera machine exchange, as bytes. Every atom that arrives passes this one
// decoder: an atom of the wrong length, or with any field outside what a game can hold, is dropped whole.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "games/PLH/core/hiscores.h"
#include "games/PLH/core/link_out.h"
#include "games/PLH/core/seats.h"
#include "matrix.h"
#include "pc/bytes.h"
#include "qrctypes.h"

namespace plh {

enum AtomType : UINT8 {
    MessageAtomType = 1,
    TextAtomType = 4,
    PadAtomType = 5,
    BodyAtomType = 6,
    TrackerAtomType = 7,
    HitAtomType = 9,
    StartAtomType = 10,
    AttractAtomType = 11,
    ChoiceAtomType = 12,
    GameDataAtomType = 13,
    LaserAtomType = 14,
    BalloonAtomType = 15,
    SpecialReleaseAtomType = 16,
    SpecialCountAtomType = 17,
    HiscoreAtomType = 18,
    GameSwitchAtomType = 19,
};
// In the order the handlers are added.
inline constexpr std::array<AtomType, 16> kAtomTypes{
    MessageAtomType,        TextAtomType,         PadAtomType,     BodyAtomType,      TrackerAtomType, HitAtomType,
    StartAtomType,          AttractAtomType,      ChoiceAtomType,  GameDataAtomType,  LaserAtomType,   BalloonAtomType,
    SpecialReleaseAtomType, SpecialCountAtomType, HiscoreAtomType, GameSwitchAtomType};

// Atom 1: what one PC tells the other of a game; the codes from 5 on are the game's own.
enum MessageCode : INT32 {
    CodeHello = 1,
    CodeAnswer = 2,
    CodeThirdFlag = 3,
    CodeEndProgram = 4,
};
struct MessageAtom {
    INT32 game = 0;
    INT32 code = CodeHello;
};

struct TextAtom {
    std::string text;  // as many bytes as came, a 0 among them included
};
struct PadAtom {
    INT32 length = 0;
};

struct BodyAtom {
    UINT8 game = 0;
    UINT8 body = 0;
    UINT8 bodyClass = 0;  // its low four bits
    bool inactive = false;
    UINT8 anim = 0;
    INT8 action = 0;
    INT8 nextAction = -1;
    INT32 x = 0, y = 0;  // whole units, on the ground
    INT16 z = 0;
    FLOAT32 heading = 0;
    FLOAT32 headAzimuth = 0;  // of a seat, in whole degrees
    INT16 section = 0;
    FLOAT32 animTime = 0;
};

struct TrackerAtom {
    UINT8 game = 0;
    std::array<TRKREC, 4> trackers{};  // head, hand of the sender's first seat, then of its second
    std::array<INT8, 2> buttons{};
    UINT8 machineBase = 0;
};

struct HitAtom {
    INT32 game = 0;
    std::array<UINT8, 44> record{};  // the hit record, whose fields the hits check
};

struct StartAtom {
    UINT8 game = 0;
    UINT32 playerIn = 0;  // bit s for seat s
    bool network = false;
    bool noticeOnly = false;
};

struct AttractStateAtom {
    std::array<INT8, 2> seatBusy{};
    std::array<UINT8, 2> seatWaiting{};
    bool exitRequested = false;
    FLOAT32 netStartTime = 0;
    UINT8 machineBase = 0;
    INT16 timeLimitSeconds = 0;
};

struct ChoiceAtom {
    UINT8 game = 0;
    std::array<UINT8, 4> chosenBy{};  // of JIM, EDDY, HOAGIE and CLAUDIA: seat + 1, 0 free
    std::array<UINT8, 2> selectStage{}, seatReady{}, seatNoFire{}, seatFrozen{};
    UINT8 machineBase = 0;
    FLOAT32 signAngle = 0;
};

struct GameDataAtom {
    UINT8 game = 0;
    FLOAT32 timeLeft = 0;
    bool keepHiscores = false;
    UINT8 levelWinner = 0;  // seat + 1, 0 none
    std::array<INT32, kSeats> bankedScore{}, score{};
    UINT8 knockedOutSeat = 0;  // seat + 1, 0 none
};

struct LaserAtom {
    UINT8 game = 0;
    UINT8 laser = 0;
    FLOAT32 secondsToChange = 0;
};
struct BalloonTimeAtom {
    UINT8 game = 0;
    UINT8 balloon = 0;
};
inline constexpr UINT8 kNoSpecial = 255;
inline constexpr UINT8 kSpecialCountdown = 40;  // where the special enemy's count starts as it is released
struct SpecialSeatAtom {
    UINT8 game = 0;
    UINT8 value = 0;  // the seat that becomes the special enemy, kNoSpecial none
};
struct SpecialCountdownAtom {
    UINT8 game = 0;
    UINT8 countdown = 0;  // kNoSpecial also ends the special enemy
};

struct HiscoreAtom {
    std::array<HiscoreEntry, kHiscoreEntries> entries{};
};

struct GameSwitchAtom {
    UINT8 game = 0;
    bool on = false;
};

using LinkAtom = std::variant<MessageAtom, TextAtom, PadAtom, BodyAtom, TrackerAtom, HitAtom, StartAtom,
                              AttractStateAtom, ChoiceAtom, GameDataAtom, LaserAtom, BalloonTimeAtom, SpecialSeatAtom,
                              SpecialCountdownAtom, HiscoreAtom, GameSwitchAtom>;

// The data length of each fixed atom; 0 for the text and the padding, which take any length.
INT32 AtomLength(INT32 type);

std::optional<LinkAtom> DecodeLinkAtom(INT32 type, pc::ByteSpan data);
AtomType TypeOf(const LinkAtom& atom);
pc::Bytes EncodeLinkAtom(const LinkAtom& atom);

}  // namespace plh
