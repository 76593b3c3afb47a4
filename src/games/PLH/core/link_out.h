// What a game tells the other PC of a linked game and the camera machine: the codes of atom 1 and the start
// room's atom 12. The link fills the hooks as it opens; with no link they stay empty and nothing goes out.
#pragma once

#include <span>

#include "qrctypes.h"

namespace plh {

enum LinkCode : INT32 {
    CodeBeginner = 5,
    CodeAdvanced = 6,
    CodeGameFinished = 7,  // the induction, a level or the game is over
    CodeFinaleDone = 8,    // from the slave, until the master's code 7
    CodeSelectRelease = 9,
};

inline constexpr INT32 kInductionAtom = 12;

struct LinkOutHooks {
    void (*sendNow)(INT32 code) = nullptr;  // atom 1 in a packet of its own
    void (*queue)(INT32 code) = nullptr;    // atom 1 with the frame's data
    void (*queueAtom)(INT32 atom, std::span<const UINT8> bytes) = nullptr;
};
inline LinkOutHooks LinkOut{};

inline void SendCodeNow(INT32 code) {
    if (LinkOut.sendNow) LinkOut.sendNow(code);
}
inline void QueueCode(INT32 code) {
    if (LinkOut.queue) LinkOut.queue(code);
}
inline void QueueAtom(INT32 atom, std::span<const UINT8> bytes) {
    if (LinkOut.queueAtom) LinkOut.queueAtom(atom, bytes);
}

}  // namespace plh
