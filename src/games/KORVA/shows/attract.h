// Attract mode: what a game shows while nobody rides it, the headset going dark and waking, and the hand-over
// to the waiting mode once a start is asked for. Both games of a pod run their attract in step.
#pragma once

#include <array>

#include "games/KORVA/core/game.h"

namespace korva {

// The low bits of attract_mode: the presentation that shows.
enum AttractShow : UINT16 { kAttractTitle = 0, kAttractHiScores = 1, kAttractDemo = 2, kAttractFlic = 3 };
inline constexpr UINT16 kAttractStart = 0x8000;    // a start is asked for
inline constexpr UINT16 kAttractRestart = 0x4000;  // the other seat started: begin again

// The presentations in turn; each moves attract_step on when it ends.
inline constexpr int kAttractSteps = 5;
inline constexpr std::array<UINT16, kAttractSteps> kAttractSequence = {kAttractTitle, kAttractHiScores, kAttractTitle,
                                                                       kAttractFlic, kAttractDemo};

inline PerGame<UINT16> attract_mode{};
inline PerGame<INT16> attract_mode_run{-1, -1, -1, -1};  // whose entry step ran last
inline PerGame<INT16> attract_step{};                    // in the sequence of presentations
inline PerGame<INT16> attract_leave{};                   // the presentation is to end itself in this pass
PerGame<QrcTimer>& attract_timers();
void ATTRACT_restart_timer(QrcTimer& timer);             // from 0, counting up: as each presentation's clock begins
inline PerSeat<std::array<FLOAT32, 3>> rest_position{};  // of the head, when the headset went dark

// The attract ride, which its own module fills in: its reset, its entry step and its pass. Until then the
// sequence passes over it.
struct DemoRide {
    void (*reset)(int game) = nullptr;
    void (*enter)(int game) = nullptr;  // demo_mode
    void (*pass)(int game) = nullptr;   // DEMO_process
};
inline DemoRide demo_ride{};

void ATTRACT_reset(int game);
void ATTRACT_next(int game);  // to the next presentation of the sequence, when one ends
void ATTRACT_process(int game);

}  // namespace korva
