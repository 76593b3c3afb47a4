#include <algorithm>

#include "ctrl.h"
#include "games/VK7/core/link.h"
#include "games/VK7/core/slots.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/core/views.h"
#include "games/VK7/program/modes.h"
#include "games/VK7/program/netgame.h"
#include "games/VK7/scene/announcer.h"
#include "games/VK7/scene/music.h"
#include "games/VK7/scene/overlays.h"
#include "games/VK7/scene/scenery.h"
#include "games/VK7/scene/sound.h"
#include "pix.h"
#include "stat.h"

namespace vk7 {
namespace {

// All in seconds.
constexpr float kRankingTime = 2;
constexpr float kBannerTime = 9;
constexpr float kLinkRest = 150;

PerSlot<float> endTimer{};
PerSlot<bool> rankingDue{};

void stopSounds(int slot) {
    for (const int seat : seatsOf(slot)) SOUND_stop_all(cardOfSeat(seat));
}

void showBanner(int slot) {
    stopSounds(slot);
    for (const int seat : seatsOf(slot)) {
        STAT_StopTimer(maskOfSeat(seat));
        CDMUSIC_fade(maskOfSeat(seat), 1);
    }
    PIX_SetGammaCorrection(channelsOf(slot), kNormalGamma);  // lightning may have left it raised
    GAMEEND_banner_show(slot);
    SOUND_game_2d(slot, Sound::GameOver, volumes[Volume::Announcement]);
    rankingDue[slot] = true;
}

void announceRanking(int slot) {
    for (const int seat : seatsOf(slot)) {
        SOUND_announce_now(seat, games::nth(Speech::FirstPlace, GAME_rank(slot, rowOfSeat(seat))));
    }
    rankingDue[slot] = false;
}

void leaveArena(int slot) {
    stopSounds(slot);
    GAME_clear_scene(slot);
    GAMEEND_banner_hide(slot);
    endTimer[slot] = 0;
    linkWait = kLinkRest;
    game_mode[slot] = GameMode::PostGame;
}

}  // namespace

int GAME_rank(int slot, int row) {
    const auto precedence = [](int of) { return isFourPlayerGame() ? siteRow(of) : of; };
    return static_cast<int>(std::ranges::count_if(rowsOf(slot), [&](int rival) {
        if (playerScore[rival] != playerScore[row]) return playerScore[rival] > playerScore[row];
        return precedence(rival) < precedence(row);
    }));
}

void GAME_clear_scene(int slot) {
    SCENE_remove_from_views(slot, viewsOf(slot));
    for (const int seat : seatsOf(slot)) removeSlotsFromViews(slots::overlay(seat), slots::kOverlays, viewsOf(slot));
}

void GAME_end(int slot) {
    if (endTimer[slot] == 0) showBanner(slot);
    endTimer[slot] += frameTime;
    NETGAME_send_clock(slot);
    GAMEEND_banner_zoom(slot);

    if (rankingDue[slot] && endTimer[slot] > kRankingTime) announceRanking(slot);
    if (endTimer[slot] > kBannerTime) leaveArena(slot);
}

}  // namespace vk7
