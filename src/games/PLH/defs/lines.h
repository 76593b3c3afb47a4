// The spoken lines, by number: the host's in the start room and the announcer's in the levels. The game asks for a
// line by its number; the sound generator records each number's words.
#pragma once

#include <array>

#include "games/PLH/defs/sounds.h"

namespace plh {

enum SpokenLine : int {
    // The host, Orvel, teaching a beginner.
    LineAimAtMe = 1,
    LineNowShootMe = 2,
    LineGoOnShoot = 3,
    LineMissed = 4,
    LineWellShot = 5,
    LineWaitForOthers = 6,
    LineHowToWalk = 7,
    LineHowToTurn = 8,
    LineMoreHits = 9,
    LineMoreMisses = 10,
    // The announcer.
    LineFollowTheArrows = 11,
    LineArrowsShowTheWay = 12,
    LineFaceYourTarget = 13,
    LineFindTheFinalTarget = 14,
    LineOwnTargetsNotYet = 15,
    LineRobots = 16,
    LineBats = 17,
    LineWelcome = 18,
    LineOnTarget = 19,
    LineStuck = 20,
    LineBullseye = 21,
    LineKeepMoving = 22,
    LineGreatShooting = 23,
    LineHit = 24,
    LineLookBehind = 25,
    LineFinalTargetNear = 26,
    LineThirtySeconds = 27,
    LineTenSeconds = 28,
    LineFiveSeconds = 29,
    LineFirstPlace = 30,  // and the three places after it
    LineSecondPlace = 31,
    LineThirdPlace = 32,
    LineFourthPlace = 33,
    LineHighScore = 34,
    LineAlarm = 35,
    LineGrabTheCash = 36,
    LineGuardsComing = 37,
    LineNotTheScenery = 38,
    LineMindTheLasers = 39,
    LineBalloon = 40,
    LineOwnTargetsFirst = 41,
    LineCameras = 42,
    LineCrates = 43,
    LineCoins = 44,
    LineLevelComplete = 45,
    LineVaultOpen = 46,
    LineGetReady = 47,
    LineGameOver = 48,
    LineOneTargetLeft = 49,
    LineTwoTargetsLeft = 50,
    LineThreeTargetsLeft = 51,
    LineInTheLead = 52,
    LineCatchingUp = 53,
    LineRobotOnYourTail = 54,
    LineSpecialGuard = 55,
    LineSpecialGuardGone = 56,
    LineTakeTheDuct = 57,
    LineUpTheStairs = 58,
    LineDownTheStairs = 59,
    LineThroughTheDoor = 60,
    LineDeadEnd = 61,
    LineWrongWay = 62,
    LineNotYourTarget = 63,
    LineNotYourPartner = 64,
    LineJackpot = 65,
    LineBonus = 66,
    LineExtraTime = 67,
    LineAlreadyShot = 68,
    LineGreenHasTheLoot = 69,
    LineRedHasTheLoot = 70,
    LineBlueHasTheLoot = 71,
    LineYellowHasTheLoot = 72,
    LineNiceJob = 73,
    LineGoodLuck = 74,
};
static_assert(LineGoodLuck == kSpokenLines);

// Line n is sound event n - 1.
constexpr int EventOfLine(int line) { return line - 1; }

// Who carries the loot on level 3, by seat: red, yellow, blue, green.
inline constexpr std::array<int, 4> kLootCarrierLines{LineRedHasTheLoot, LineYellowHasTheLoot, LineBlueHasTheLoot,
                                                      LineGreenHasTheLoot};

// The finale's places and its high-score call are played by their own events, which lead to these lines' sounds.
static_assert(defaultSoundNumbers()[EventFirstPlace] == defaultSoundNumbers()[EventOfLine(LineFirstPlace)]);
static_assert(defaultSoundNumbers()[EventFirstPlace + 3] == defaultSoundNumbers()[EventOfLine(LineFourthPlace)]);
static_assert(defaultSoundNumbers()[EventHighScore] == defaultSoundNumbers()[EventOfLine(LineHighScore)]);

}  // namespace plh
