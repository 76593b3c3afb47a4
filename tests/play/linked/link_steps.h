// The steps that two linked pods take together. Nothing is drawn except for a glimpse, which saves most of the time.
#pragma once

#include "tests/play/linked/wiretap.h"
#include "tests/play/vk7/steps/steps.h"

namespace linked {

using steps::Script;

inline const Script kPullCable = "fault cable-unplugged\n", kPlugCable = "mend cable-unplugged\n";
inline const Script kEndGame = "key F8\n";

// Through the menu, for games of 90 s. Both pods come to the title at the same moment.
Script switchOn(Node pod);

// From the title to the end of the choices, without an `until`. The master's seats take Vega and Sting, the slave's
// Blaize and Stealth, and the master chooses the difficulty.
enum class Level { Beginner, Advanced };
Script linkUp(Node pod, Level level);

inline constexpr double kIntroSeconds = 26;  // of an advanced game; four players can't cut it short

// The first seat fires a shot, without which there are no initials to enter, and brings an egg home.
Script raid(Node pod);

// A coin makes a seat's light flash only once the seat is back in attract.
Script awaitAttract(double seconds);

Script expectSpectatorIdle();

}  // namespace linked
