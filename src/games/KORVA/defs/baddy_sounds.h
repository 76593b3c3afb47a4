// The baddies' sounds by their numbers in the sound script, and the entries of the volume table that they play
// at: what the baddies start and the sound files must hold.
#pragma once

namespace korva {

namespace baddy_sound {
inline constexpr int kQuakeRumble = 28;
inline constexpr int kWaterfall = 35;
inline constexpr int kWolfHowl = 38;
inline constexpr int kRockLoose = 40;
inline constexpr int kRockLands = 41;
inline constexpr int kQuakeCrack = 42;
inline constexpr int kSkeletonStep = 45;
inline constexpr int kSkeletonRattle = 46;
inline constexpr int kSwitchThrown = 47;
inline constexpr int kDragonRoar = 49;  // as it rises and as it breathes fire
inline constexpr int kDragonDies = 50;
inline constexpr int kDemonHums = 51;
inline constexpr int kDemonFalls = 52;
inline constexpr int kBatWings = 53;
inline constexpr int kGargoyleCry = 54;   // or the next, by chance
inline constexpr int kGoblinCackle = 60;  // or the next
inline constexpr int kGoblinFalls = 62;
inline constexpr int kCobwebTears = 63;
inline constexpr int kGhoulGrowl = 64;  // or the next
inline constexpr int kGhoulDies = 66;
inline constexpr int kKorvaCalls = 68;
inline constexpr int kDevilLaughs = 70;  // or the next
inline constexpr int kDevilDies = 72;
inline constexpr int kNoAnnouncement = 0;
inline constexpr int kBonusStage0 = 100;
inline constexpr int kBonus = 97;
inline constexpr int kBonusStage2 = 99;
inline constexpr int kBonusStage2Again = 101;
}  // namespace baddy_sound

namespace baddy_volume {
inline constexpr int kRock = 7;  // and the cobweb's and the quake's crack
inline constexpr int kSkeleton = 8;
inline constexpr int kSwitchCard1 = 8;
inline constexpr int kSwitchCard0 = 9;
inline constexpr int kDragon = 11;
inline constexpr int kDemon = 12;
inline constexpr int kBat = 13;
inline constexpr int kGargoyle = 14;
inline constexpr int kWaterfall = 15;
inline constexpr int kWolf = 16;  // and 10 louder
inline constexpr int kSpeech = 17;
inline constexpr int kGoblin = 18;   // and the KORVA sprite's
inline constexpr int kFighter = 19;  // the ghoul's and the devil's
inline constexpr int kQuake = 21;
}  // namespace baddy_volume

}  // namespace korva
