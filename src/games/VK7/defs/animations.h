// The animations, the files that hold them, and the frames that the game waits for.
#pragma once

#include <cstdint>
#include <string_view>

#include "games/VK7/defs/figures.h"

namespace vk7 {

// The number in a file's header.
enum class Anim : std::int16_t {
    Still = 0,
    Walk = 1,
    WalkBack = 2,
    WyvornGlide = 3,
    WyvornFly = 4,
    SideStep = 5,
    Kneel = 6,  // also ducking
    Fire = 7,
    Flourish = 8,  // a chosen character shows off: forward, then back
    FallBack = 10,
    FallForward = 11,
    Taunt = 12,  // forward, then back
    Materialise = 13,
    Crumple = 14,
    Plummet = 15,
    Struggle = 16,
    WyvornRise = 17,
    WyvornLift = 18,
    WyvornDive = 19,
    HitFrontLeft = 20,
    HitFrontRight = 21,
    Stumble = 22,  // out of a pit
    HitFront = 23,
    HitBack = 24,
    HitBackLeft = 25,
    HitBackRight = 26,
    GuideStill = 27,
    GuideWalk = 28,
    WyvornHover = 29,
    WyvornPerch = 30,
    WyvornRoll = 31,
    GetEgg = 32,
    EggWalk = 33,  // as Walk
};

struct AnimationFile {
    Anim anim;
    std::string_view path;
    FigureType figure;
    int leastFrames;  // with fewer, a slow pass could wrap past the frame that ends a state
};

inline constexpr AnimationFile kAnimationFiles[] = {
    {Anim::Still, "animate\\still.anm", FigureType::Player, 1},
    {Anim::Walk, "animate\\walk.anm", FigureType::Player, 24},
    {Anim::WalkBack, "animate\\back.anm", FigureType::Player, 1},
    {Anim::WyvornGlide, "animate\\wyvstill.anm", FigureType::Wyvorn, 1},
    {Anim::WyvornFly, "animate\\wyvfly.anm", FigureType::Wyvorn, 10},
    {Anim::SideStep, "animate\\side.anm", FigureType::Player, 1},
    {Anim::Kneel, "animate\\kneel.anm", FigureType::Player, 28},
    {Anim::Fire, "animate\\fire.anm", FigureType::Player, 23},
    {Anim::Flourish, "animate\\lean.anm", FigureType::Player, 24},
    {Anim::FallBack, "animate\\fall.anm", FigureType::Player, 28},
    {Anim::FallForward, "animate\\forward.anm", FigureType::Player, 28},
    {Anim::Taunt, "animate\\nana.anm", FigureType::Player, 22},
    {Anim::Materialise, "animate\\army.anm", FigureType::Player, 1},
    {Anim::Crumple, "animate\\crumple.anm", FigureType::Player, 28},
    {Anim::Plummet, "animate\\wd_fall.anm", FigureType::Player, 1},
    {Anim::Struggle, "animate\\struggle.anm", FigureType::Player, 1},
    {Anim::WyvornRise, "animate\\wyvelev.anm", FigureType::Wyvorn, 1},
    {Anim::WyvornLift, "animate\\wyvpelv.anm", FigureType::Wyvorn, 1},
    {Anim::WyvornDive, "animate\\wyvdown.anm", FigureType::Wyvorn, 1},
    {Anim::HitFrontLeft, "animate\\lefthit.anm", FigureType::Player, 24},
    {Anim::HitFrontRight, "animate\\ritehit.anm", FigureType::Player, 20},
    {Anim::Stumble, "animate\\stumble.anm", FigureType::Player, 46},
    {Anim::HitFront, "animate\\frnthit.anm", FigureType::Player, 24},
    {Anim::HitBack, "animate\\backhit.anm", FigureType::Player, 24},
    {Anim::HitBackLeft, "animate\\baclhit.anm", FigureType::Player, 23},
    {Anim::HitBackRight, "animate\\bacrhit.anm", FigureType::Player, 35},
    {Anim::GuideStill, "animate\\gurustil.anm", FigureType::Player, 1},
    {Anim::GuideWalk, "animate\\guruwalk.anm", FigureType::Player, 1},
    {Anim::WyvornHover, "animate\\wyvguru.anm", FigureType::Wyvorn, 10},
    {Anim::WyvornPerch, "animate\\wyvperch.anm", FigureType::Wyvorn, 1},
    {Anim::WyvornRoll, "animate\\wyvroll.anm", FigureType::Wyvorn, 1},
    {Anim::GetEgg, "animate\\getegg.anm", FigureType::Player, 23},
    {Anim::EggWalk, "animate\\eggwalk.anm", FigureType::Player, 24},
};

inline constexpr games::EnumArray<FigureType, std::string_view, 2> kMantypeFiles{"animate\\mantype.dbs",
                                                                                 "animate\\wyvtype.dbs"};

// The frames that both the game and the clips rely on.
inline constexpr int kRightStepFrame = 0, kLeftStepFrame = 12;  // the feet land in Walk and EggWalk
inline constexpr int kWingBeatFrame = 6;                        // in WyvornFly and WyvornHover
inline constexpr int kKneelLowestFrame = 24;                    // Kneel is upright at 0
inline constexpr int kAimHeldFrame = 19;                        // Fire
inline constexpr int kTauntTurnFrame = 18;
inline constexpr float kFlourishTurnFrame = 19.5f, kFlourishStopFrame = 7.5f;
inline constexpr int kLyingFrame = 24;  // FallBack, FallForward and Crumple lie still from it
inline constexpr int kGraspEggFrame = 12, kGetEggEndFrame = 18;
inline constexpr int kStumbleCryFrame = 3, kStumbleStopFrame = 14, kStumbleEndFrame = 41;  // it runs until the stop

// Where the reactions to a hit end, standing again.
inline constexpr int kHitFrontEndFrame = 19, kHitFrontLeftEndFrame = 19, kHitFrontRightEndFrame = 15;
inline constexpr int kHitBackEndFrame = 19, kHitBackLeftEndFrame = 18, kHitBackRightEndFrame = 29;

constexpr bool isWalk(Anim anim) { return anim == Anim::Walk || anim == Anim::EggWalk; }

}  // namespace vk7
