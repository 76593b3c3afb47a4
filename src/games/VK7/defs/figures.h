// The jointed figures: who they are, their parts and their sizes.
// A figure faces +y with +x to its right. Each part is modelled about its own joint.
#pragma once

#include <cstdint>

#include "games/VK7/defs/colours.h"
#include "games/VK7/defs/vectors.h"
#include "games/shared/enum_array.h"

namespace vk7 {

// Sting and Stealth are men, Vega and Blaize women.
enum class Character : std::int32_t { Sting, Stealth, Vega, Blaize, Guide };
inline constexpr int kPlayableCharacters = 4;
inline constexpr int kCharacterCount = 5;

constexpr bool isFemale(Character character) { return character == Character::Vega || character == Character::Blaize; }

inline constexpr games::EnumArray<Character, Rgb, kCharacterCount> characterColours{kYellow, kBlue, kGreen, kRed,
                                                                                    kWhite};

// An egg's colour, which is also the team of the players who may take it.
enum class EggKind : std::int32_t { None, Red, Green, Blue, Yellow, Golden };
inline constexpr int kTeamCount = 4;

constexpr int teamIndex(EggKind team) { return games::numberOf(team) - games::numberOf(EggKind::Red); }
constexpr EggKind teamAt(int index) { return games::nth(EggKind::Red, index); }

inline constexpr games::EnumArray<Character, EggKind, kCharacterCount> kTeamOf{
    EggKind::Yellow, EggKind::Blue, EggKind::Green, EggKind::Red, EggKind::Red};

// Which skeleton a figure has: its number in a .dbs file.
enum class FigureType : std::uint8_t { Player, Wyvorn };

struct Part {
    // The gun arm's three parts lie along +y, since the game aims them itself: the y offsets of GunForearm and
    // GunHand are the lengths of the two bones.
    enum : int {
        Root,  // the pelvis
        Waist,
        Chest,
        Head,
        EggUpperArm,  // the left arm
        EggForearm,
        EggHand,  // one model for all characters: it is swapped for Model::EggInHand and back
        GunUpperArm,
        GunForearm,
        GunHand,  // with the basic gun
        LeftThigh,
        LeftShin,
        LeftFoot,
        RightThigh,
        RightShin,
        RightFoot,
    };
};
inline constexpr int kFigureParts = 16;

// These parts get the character's colour in pen 0.
inline constexpr int kColouredParts[] = {Part::Waist,   Part::Chest,       Part::EggUpperArm,
                                         Part::EggHand, Part::GunUpperArm, Part::GunHand};

struct WyvornPart {
    enum : int {
        Body,
        Chest,  // the centre of what bullets can hit
        Neck,   // decides which zone the creature is over
        Head,
        LeftWing,
        LeftWingTip,
        RightWing,
        RightWingTip,
        Tail,
        TailTip,
    };
};
inline constexpr int kWyvornParts = 10;

struct Detail {
    enum : int { Near, Far };
};

inline constexpr float kRootHeight = 1750;        // above the floor, standing
inline constexpr float kFootSink = 45;            // how far the lower foot's origin is put below the floor
inline constexpr QRCVEC kMuzzle{0, 811, 167};     // in the gun hand's frame
inline constexpr QRCVEC kEyeOffset{0, 300, 200};  // in the head's frame; nothing of the head may lie beyond it

// What the arena database says of the figures. A player stands about 3300 tall; the creature spans about 8000.
inline constexpr float kFigureNearRadius = 3000;
inline constexpr QRCVEC kFigureHalfSize{450, 450, 1500};
inline constexpr float kWyvornNearRadius = 8000;
inline constexpr QRCVEC kWyvornHitHalfSize{2000, 2000, 1200};
inline constexpr QRCVEC kWyvornHalfSize{2000, 2000, 1000};

}  // namespace vk7
