// What two linked pods, and the camera that follows them, tell each other: one record for each atom of the group.
// Game numbers are of the pod pair, so a received game means the same game on both pods. A received atom has
// been through decodeAtom, so its numbers fit the tables they index.
#pragma once

#include <array>
#include <variant>

#include "matrix.h"
#include "qrctypes.h"

namespace korva {

// Atom 1: a command of the link; what game, a and b mean depends on it.
struct CommandAtom {
    UINT8 command;
    INT8 game;
    INT32 a, b;
};

// Atom 2: a copy of a game's input record.
struct InputAtom {
    UINT8 game;
    std::array<UINT8, 2> input;
    UINT32 word;
};

// Atom 3: the state of a rider's cart, for the cart that mirrors it.
struct CartAtom {
    UINT8 game, slot;
    FLOAT32 speed;
    QRCVEC track_pos;
    UINT8 advanced;
    INT16 branch;
    UINT8 aim_index;
    INT32 section;
};

// Atom 4: a game starts to play, with who owns its two carts.
struct StartAtom {
    UINT8 game, level;
    std::array<UINT8, 2> owner;
};

// Atom 5: a game's head-tracker angles.
struct HeadAtom {
    UINT8 game;
    std::array<FLOAT32, 3> angle;
};

// Atom 6: a shot that hit.
struct HitAtom {
    INT16 game, seat, kind;
    INT32 id;
    QRCVEC point;
};

// Atom 7: the sender's Ethernet address, for the election of the roles.
struct IdAtom {
    std::array<UINT8, 6> node;
};

// Atom 8: a row of the master's hi-score table.
struct HiscoreAtom {
    UINT8 row;
    INT32 score;
    std::array<INT16, 3> letter;
};

// Atom 9: the pod is there.
struct AliveAtom {
    UINT8 zero;
};

// Atom 10: a shot that hit nothing, and where it ended.
struct MissAtom {
    INT16 game, seat;
    QRCVEC end;
};

// In the order of the atom ids, 1 to 10.
using Atom = std::variant<CommandAtom, InputAtom, CartAtom, StartAtom, HeadAtom, HitAtom, IdAtom, HiscoreAtom,
                          AliveAtom, MissAtom>;

// The commands of atom 1.
enum LinkCommand : UINT8 {
    kCommandCreditMode = 0,
    kCommandJoinRequest = 3,
    kCommandJoinAnswer = 4,
    kCommandBeMaster = 5,
    kCommandBeSlave = 6,
    kCommandStart = 7,
    kCommandSecondOff = 9,
    kCommandGameEnd = 10,
    kCommandTutorialChoice = 11,
};

}  // namespace korva
