// The animations, the files that hold them, and the frames that the game waits for.
#pragma once

#include <cstdint>
#include <string_view>

#include "games/VK7/defs/figures.h"

namespace vk7 {

// The number in a file's header.
enum class Anim : std::int16_t {
    Still = 0,
    Walk = 1,  // 24 frames: the right foot lands at 0, the left at 12
    WalkBack = 2,
    WyvornGlide = 3,
    WyvornFly = 4,  // the wings beat at frame 6
    SideStep = 5,
    Kneel = 6,         // upright at 0, lowest at kKneelLowestFrame; also ducking
    Fire = 7,          // the aim is held at 19
    Flourish = 8,      // a chosen character shows off: forward to 19.5, back to 7.5
    FallBack = 10,     // lies still from 24
    FallForward = 11,  // lies still from 24
    Taunt = 12,        // forward to 18, then back
    Materialise = 13,
    Crumple = 14,  // lies still from 24
    Plummet = 15,
    Struggle = 16,
    WyvornRise = 17,
    WyvornLift = 18,
    WyvornDive = 19,
    HitFrontLeft = 20,   // ends at 19
    HitFrontRight = 21,  // ends at 15
    Stumble = 22,        // out of a pit: runs until 14, cries out at 3, ends at 41
    HitFront = 23,       // ends at 19
    HitBack = 24,        // ends at 19
    HitBackLeft = 25,    // ends at 18
    HitBackRight = 26,   // ends at 29
    GuideStill = 27,
    GuideWalk = 28,
    WyvornHover = 29,  // the wings beat at frame 6
    WyvornPerch = 30,
    WyvornRoll = 31,
    GetEgg = 32,   // takes the egg at 12, ends at 18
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

inline constexpr EnumArray<FigureType, std::string_view, 2> kMantypeFiles{"animate\\mantype.dbs",
                                                                          "animate\\wyvtype.dbs"};

inline constexpr int kRightStepFrame = 0;
inline constexpr int kLeftStepFrame = 12;
inline constexpr int kWingBeatFrame = 6;
inline constexpr int kKneelLowestFrame = 24;

constexpr bool isWalk(Anim anim) { return anim == Anim::Walk || anim == Anim::EggWalk; }

}  // namespace vk7
