// The sounds of the ride by their numbers in the sound script, and the entries of the volume table that they play
// at: what the game starts and the sound files must hold.
#pragma once

namespace korva {

namespace sound {
inline constexpr int kRolling = 3;
inline constexpr int kClatter = 4;  // the wheels over a split
inline constexpr int kLanding = 6;
inline constexpr int kRockmanHit = 14;  // and a missile's, and the flames'
inline constexpr int kRockHit = 15;
inline constexpr int kSkeletonHit = 19;  // and a barrier's
inline constexpr int kBlow = 67;
inline constexpr int kRideBegins = 80;
inline constexpr int kIdlePrompt = 81;
inline constexpr int kCryLow = 82, kCryLower = 83, kCryHigh = 93, kCries = 84;  // 84 to 86 by chance
inline constexpr int kGameOver = 91;
inline constexpr int kLastStageReached = 92;
inline constexpr int kPowerGun = 95;
inline constexpr int kShield = 96;
inline constexpr int kTime = 104;
}  // namespace sound

namespace volume {
inline constexpr int kWheels = 2;  // the landing and a rider's clatter
inline constexpr int kDrivenWheels = 3;
inline constexpr int kRolling = 4;
inline constexpr int kSpeech = 17;  // announcements and cries
inline constexpr int kBlow = 19;
}  // namespace volume

inline constexpr float kSoundRange = 15000;  // of the wheels' sounds, in world units

}  // namespace korva
