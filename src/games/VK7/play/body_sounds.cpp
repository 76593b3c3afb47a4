#include "games/VK7/play/body_sounds.h"

#include <algorithm>

#include "games/VK7/core/edition.h"
#include "games/VK7/core/settings.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/play/player.h"
#include "games/VK7/play/scoring.h"
#include "games/VK7/play/seating.h"
#include "games/shared/chance.h"

namespace vk7 {
namespace {

struct Footfall {
    int frame;
    int part;
    Sound sound;
};
constexpr Footfall kFootfalls[] = {
    {kRightStepFrame, Part::RightFoot, Sound::RightStep},
    {kLeftStepFrame, Part::LeftFoot, Sound::LeftStep},
};

// Beats a minute.
constexpr float kRestingPulse = 60;
constexpr float kFinalPulse = 140;
constexpr float kSecondsPerMinute = 60;

PerRow<float> heartTimer;  // seconds to the next beat

bool soundFootstep(const PLAYERREC& player, float range) {
    if (!isWalk(player.anim) || !player.atNewFrame()) return false;
    const auto* footfall = std::ranges::find(kFootfalls, player.frame(), &Footfall::frame);
    if (footfall == std::end(kFootfalls)) return false;

    SOUND_game_3d(curGame, footfall->sound, volumes[Volume::Step], player.part[footfall->part].position(), range);
    return true;
}

// The heart quickens as the game runs out. The clock can start above the operator's length, if that is very short.
float pulse() {
    const float gone = static_cast<float>(gameSeconds - gameTimeLeft[curGame]) / gameSeconds;
    return std::lerp(kRestingPulse, kFinalPulse, std::max(gone, 0.0f));
}

}  // namespace

void PLAYER_init_heartbeat(int row) { heartTimer[row] = 0; }

void PLAYER_beat_heart(int row) {
    heartTimer[row] -= frameTime;
    if (heartTimer[row] > 0) return;
    heartTimer[row] = kSecondsPerMinute / pulse();

    // A seat hears its own game's hearts, and the spectator's one card hears them all.
    if (!isLocalRow(row) && !edition.spectator) return;
    const int seat = edition.spectator ? 0 : seatWatching(row);
    SOUND_play_3d(cardOfSeat(seat), Sound::Heartbeat, kAnyChannel, volumes[Volume::Heart],
                  players[row].part[Part::Chest].position(), kArenaRange);
}

void PLAYER_sounds(int row) {
    PLAYER_count_footstep(row, kStepRange);
    PLAYER_beat_heart(row);
}

bool PLAYER_footstep(int row) { return soundFootstep(players[row], kStepRange); }

void PLAYER_count_footstep(int row, float range) {
    if (soundFootstep(players[row], range)) playerScore[row] += points::kFootstep;
}

GameSound PLAYER_cry(int row) {
    const PLAYERREC& player = players[row];
    const Sound cry = isFemale(player.character) ? games::randomOf(Sound::FemaleCry1, kFemaleCries)
                                                 : games::randomOf(Sound::MaleCry1, kMaleCries);
    return SOUND_game_3d(curGame, cry, volumes[Volume::HitPlayer], player.part[Part::Head].position());
}

}  // namespace vk7
