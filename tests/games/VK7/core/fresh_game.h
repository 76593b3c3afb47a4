// The game keeps its state in globals, which the tests of one process share. A fixture built on FreshGame first puts
// back what those tests change, as the program has it before it loads its data, so that no test depends on another.
#pragma once

#include <gtest/gtest.h>

#include "games/VK7/core/animation.h"
#include "games/VK7/core/arena.h"
#include "games/VK7/core/atoms.h"
#include "games/VK7/core/bullet.h"
#include "games/VK7/core/controls.h"
#include "games/VK7/core/edition.h"
#include "games/VK7/core/eggs.h"
#include "games/VK7/core/game.h"
#include "games/VK7/core/hiscores.h"
#include "games/VK7/core/link.h"
#include "games/VK7/core/look_points.h"
#include "games/VK7/core/player.h"
#include "games/VK7/core/settings.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/core/views.h"

namespace vk7 {

inline const auto kBuiltInHiScores = hiScoreTables;  // taken before any test has run

inline void clearArena(int slot) {
    for (int zone = 0; zone < kZoneCount; ++zone) {
        for (ARENAOBJ& object : arenaObjects[slot][zone]) object = {};
        zoneBoxes[slot][zone].fill({});
    }
    zoneCount[slot] = {};
    platformCount[slot] = 0;
    lifts[slot] = {};
    nestTargets[slot] = {};
}

inline void clearPlayers() {
    players = {};
    wyvorns = {};
    playerZone = lastZone = {};
    prevPos = {};
    ccpNestZone.fill(Zone::None);
    gauge = {};
    playerScore = {};
    bullets = {};
    bulletZone = {};
    bulletPriority = {};
    hitFromFront = {};
    shotCount = shotSoundCount = {};
    guruShot = {};
    thrownEggs = {};
    goldenEgg = {};
    wyvornZone = {Zone::NorthRamp, Zone::NorthRamp};
    wyvornNewZone = {};
    wyvornHitCry = {};
    basicGun = {};
    shotsFired = {};
    eggs = {};
    headRec = handRec = {};
    headPrev = {};
    handLift = 0;
    bodyHeading = standHeight = walkX = walkY = {};
    joy = {};
    creditWaiting = {};
    trackersOpen = false;
    trackerCards = 0;
    trackingOn = true;
}

inline void clearRound() {
    game_mode = {};
    currentGames = numPlayers = slotsToRun = 2;
    seatsInPlay = gamesPlayed = 0;
    demoRunning = {};
    demoStartPoint = {};
    guideFlag = {true, true};
    paused = autoPlay = false;
    gameSeconds = kBuiltInGameSeconds;
    gameTimeLeft = {};
    introClock = introLength = {};
    playStarted = advancedGame = {};
    frameNow = 0;
    frameTime = 0.01f;
    frameRendered = false;
}

inline void clearScreens() {
    channelsUsed = 1;
    channelMask = PIX_CHANNEL1;
    videoIsNTSC = false;
    screenWidth = screenHeight = screenCentreX = screenCentreY = 0;
    viewFov = viewConeCos = {};
    views = {};
    ownFigureHidden = {};
    viewZone = {};
    followedPlayer = {};
    choiceTimer = {};
    viewDirty = playerDirty = bulletDirty = {};
}

inline void clearLinkAndSettings() {
    edition = {};
    hooks = {};
    showBillboards = false;
    linkState = otherLinkState = LinkState::None;
    linkWait = 0;
    isLinked = isMaster = false;
    waitForFrame = guruDone = partnerLost = false;
    atomSink = nullptr;
    lookPoints = {{{0, 100, 0}, {0, 0, 0}}};
    hiScoreTables = kBuiltInHiScores;
    hiScoreEntries = {};
}

inline void clearGame() {
    for (int slot = 0; slot < kSlots; ++slot) clearArena(slot);
    ANIM_free_all();
    clearPlayers();
    clearRound();
    clearScreens();
    clearLinkAndSettings();
}

class FreshGame : public testing::Test {
protected:
    FreshGame() { clearGame(); }
};

}  // namespace vk7
