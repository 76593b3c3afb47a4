// The game's sounds by their numbers in the sound script, and the entries of the volume table that they play at:
// what the game starts and what the sound files must hold. The sound cards play numbers below kSoundNumbers only.
#pragma once

namespace korva {

inline constexpr int kSoundNumbers = 128;
inline constexpr int kVolumeEntries = 25;

namespace sound {
inline constexpr int kBonusChime = 0;  // a time bonus that no line announces
inline constexpr int kTitle = 2;       // the crest comes up
inline constexpr int kRolling = 3;     // loops while a cart runs
inline constexpr int kClatter = 4;     // the wheels over a split
inline constexpr int kBurst = 5;       // a figure shot to pieces, a spark, a fireball
inline constexpr int kLanding = 6;
inline constexpr int kTick = 10;  // the clock, faster as time runs out
inline constexpr int kGun = 11, kPowerGun = 12;
inline constexpr int kRockmanHit = 14;  // and a missile's, and the flames'
inline constexpr int kRockHit = 15;
inline constexpr int kSkeletonHit = 19, kSkeletonHitToo = 20;  // and a barrier's
inline constexpr int kOwl = 21;                                // the ambience of the forest and the keep
inline constexpr int kBatDeath = 22;
inline constexpr int kPain = 26, kPainToo = 27;
inline constexpr int kQuake = 28;
inline constexpr int kFallingStones = 30, kDeepRumble = 31;  // of the chasm
inline constexpr int kCaveMoan = 32, kCaveGrowl = 33;        // of the caves
inline constexpr int kWaterfall = 35;
inline constexpr int kHowl = 38;
inline constexpr int kCoin = 39;  // and the barrier's splinters
inline constexpr int kRockRumble = 40, kRockCrash = 41;
inline constexpr int kRubble = 42;  // and the earthquake's crack
inline constexpr int kStoneChips = 44;
inline constexpr int kBoneClack = 45, kBoneRattle = 46;
inline constexpr int kSwitch = 47;
inline constexpr int kThrownRock = 48;
inline constexpr int kDragonRoar = 49, kDragonDeath = 50;
inline constexpr int kDemonHum = 51, kDemonDeath = 52;
inline constexpr int kWings = 53;  // a bat's, and the initials' wheel clicking round
inline constexpr int kGargoyleCall = 54, kGargoyleCallToo = 55;
inline constexpr int kGargoyleDeath = 56;
inline constexpr int kSizzle = 57;
inline constexpr int kSplash = 58;
inline constexpr int kThunder = 59;  // on the castle walls
inline constexpr int kGoblinCackle = 60, kGoblinCackleToo = 61, kGoblinDeath = 62;
inline constexpr int kCobweb = 63;
inline constexpr int kGhoulGroan = 64, kGhoulGroanToo = 65, kGhoulDeath = 66;
inline constexpr int kBlow = 67;
inline constexpr int kKorvaCall = 68;
inline constexpr int kDevilLaugh = 70, kDevilLaughToo = 71, kDevilDeath = 72;
inline constexpr int kRideBegins = 80;  // the spoken lines, at the speech volume
inline constexpr int kIdlePrompt = 81;
inline constexpr int kCryLow = 82, kCryLower = 83, kCries = 84, kCryHigh = 93;  // 84 to 86 by chance
inline constexpr int kGameOver = 91;
inline constexpr int kRideDone = 92;  // the last stage reached
inline constexpr int kInitials = 94;
inline constexpr int kPowerGunLine = 95;
inline constexpr int kShield = 96;
// The stages' and the time bonuses' announcements.
inline constexpr int kExtraTime = 97, kIntoTheCrypt = 98, kWellDone = 99, kKeepGoing = 100, kOnward = 101;
inline constexpr int kMindTheChasm = 102;
inline constexpr int kGotOne = 103;
inline constexpr int kTime = 104;
}  // namespace sound

// Entries of the volume table.
namespace volume {
inline constexpr int kTitle = 1;
inline constexpr int kWheels = 2;  // the landing and a rider's clatter
inline constexpr int kDrivenWheels = 3;
inline constexpr int kRolling = 4;
inline constexpr int kTick = 5;
inline constexpr int kSplinters = 6;
inline constexpr int kRubble = 7;  // and a falling rock, the cobweb
inline constexpr int kSkeleton = 8, kSwitchSecondCard = 8, kSwitchFirstCard = 9;
inline constexpr int kThrownRock = 10;
inline constexpr int kDragon = 11, kDemon = 12, kBat = 13, kGargoyle = 14;
inline constexpr int kWaterfall = 15;
inline constexpr int kAmbience = 16, kWolf = 16;  // a game adds up to 19 to the ambience by chance
inline constexpr int kSpeech = 17;                // announcements and cries
inline constexpr int kGoblin = 18, kKorva = 18;
inline constexpr int kBlow = 19, kGhoul = 19, kDevil = 19;
inline constexpr int kQuake = 21;
}  // namespace volume

}  // namespace korva
