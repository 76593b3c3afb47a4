// The figure types and animations by their numbers in the figure and animation files: what the baddies, the weeman
// and the cart ask for, and what the files must hold. A figure has at most 20 parts; the cart at most 9.
#pragma once

namespace korva {

inline constexpr int kFigureNumbers = 50;  // for figure types and animations alike
inline constexpr int kMostFigureParts = 20;
inline constexpr int kFirstFigureModel = 100;     // the parts' models take numbers from here in the model list
inline constexpr int kTutorialTargetModel = 178;  // amid them, and passed by
inline constexpr int kBeamModel = 20;             // the gun's beam

namespace figure {
inline constexpr int kCart = 0;
inline constexpr int kSkeleton = 1, kBat = 2, kBarrier = 3, kGargoyle = 4, kRock = 5;  // the rock breaks into 8
inline constexpr int kSwitch = 7;
inline constexpr int kBones = 8;  // a rock pile's burst, and what flies from a shot
inline constexpr int kGhoul = 9;
inline constexpr int kRockPileRight = 10, kRockPileLeft = 11;
inline constexpr int kRubble = 12, kStoneChips = 13;
inline constexpr int kRockman = 15;
inline constexpr int kRockmanRockPart = 14;  // of his parts, the rock that he throws
inline constexpr int kWeeman = 16;           // the rider of a cart that nobody rides
inline constexpr int kSkeletonBarrier = 17, kBonusTime = 18;
inline constexpr int kRockEntry = 19;                      // three parts, one for each kind of entry
inline constexpr int kDragon = 20;                         // part 5 is the head
inline constexpr int kCobwebLeft = 21, kCobwebRight = 22;  // part 1 is the web torn
inline constexpr int kDemon = 23;                          // part 7 is where it sounds from
inline constexpr int kWaterfall = 24;
inline constexpr int kWolf = 25;
inline constexpr int kDevil = 26;  // a shot above part 14 hurts it more
inline constexpr int kBuffer = 27;
inline constexpr int kGoblin = 28;
inline constexpr int kWolfBits = 29, kSparks = 30;
inline constexpr int kPowerUps = 31;  // the parts name pictures: the power gun's, the time's and the shield's first
inline constexpr int kWraith = 32;    // the second ghoul
inline constexpr int kKorva = 33;     // its part names the crest's first picture
}  // namespace figure

namespace anim {
inline constexpr int kSkeletonDance = 0;
inline constexpr int kStill = kSkeletonDance;  // a still thing holds its first frame
inline constexpr int kBatFlight = 1, kGargoyleFlight = 2;
inline constexpr int kRockBreaking = 3;
inline constexpr int kGhoulRise = 4, kGhoulSwipe = 5, kGhoulPounce = 6, kGhoulDeath = 7;
inline constexpr int kRockPileRight = 8, kRockPileLeft = 9;
inline constexpr int kRockmanThrow = 10;
inline constexpr int kWeemanWatch = 12, kWeemanDuck = 13, kWeemanLeanLeft = 14, kWeemanLeanRight = 15;
inline constexpr int kWeemanLeanBack = 16, kWeemanLeanForward = 17;
inline constexpr int kSkeletonBarrier = 18, kBonusTime = 19, kRockEntry = 20;
inline constexpr int kDragonRise = 21, kDragonDeath = 22;
inline constexpr int kDragonBreath = 23, kDragonSnap = 24, kDragonBlast = 25;
inline constexpr int kDemonHover = 26, kDemonSway = 27;
inline constexpr int kWolfRun = 28;
inline constexpr int kDevilDance = 29, kDevilHop = 33, kDevilDeath = 34, kDevilSpin = 35, kDevilSlash = 36;
inline constexpr int kGoblinHover = 31, kGoblinDart = 32;
inline constexpr int kWraithDeath = 37;

// The frames at which a blow lands, a rock leaves the hand or fire comes: the figures file holds the pose of that
// moment there, and the game acts on it when the frame is reached.
inline constexpr int kGhoulSwipeLands = 12, kGhoulPounceLands = 14;
inline constexpr int kRockmanLetsGo = 20;
inline constexpr int kDragonBreathFires = 9, kDragonSnapFires = 7, kDragonBlastFires = 16;
inline constexpr int kDevilSlashLands = 8;
}  // namespace anim

}  // namespace korva
