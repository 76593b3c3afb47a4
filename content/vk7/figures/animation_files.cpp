#include "content/vk7/figures/animation_files.h"

#include "content/vk7/cast/cast.h"
#include "content/vk7/cast/moves.h"
#include "content/vk7/cast/wyvorn.h"
#include "content/vk7/figures/previews.h"
#include "pc/format.h"

namespace figures {
namespace {

using namespace kit;
using vk7::Anim;
using vk7::FigureType;

struct Performance {
    Anim anim;
    Clip (*clip)();
    double framesPerSecond;  // before the game's own factor, which is about 2.4 for a hit
};

constexpr Performance kPerformances[] = {
    {Anim::Still, cast::still, 14},
    {Anim::Walk, cast::walk, 20},
    {Anim::EggWalk, cast::eggWalk, 20},
    {Anim::WalkBack, cast::walkBack, 20},
    {Anim::SideStep, cast::sideStep, 20},
    {Anim::Kneel, cast::kneel, 36},
    {Anim::Fire, cast::fire, 36},
    {Anim::GetEgg, cast::getEgg, 16},
    {Anim::Flourish, cast::flourish, 12},
    {Anim::Taunt, cast::taunt, 20},
    {Anim::Materialise, cast::materialise, 20},
    {Anim::HitFront, cast::hitFront, 10},
    {Anim::HitFrontLeft, cast::hitFrontLeft, 10},
    {Anim::HitFrontRight, cast::hitFrontRight, 10},
    {Anim::HitBack, cast::hitBack, 10},
    {Anim::HitBackLeft, cast::hitBackLeft, 10},
    {Anim::HitBackRight, cast::hitBackRight, 7},
    {Anim::Stumble, cast::stumble, 14},
    {Anim::FallBack, cast::fallBack, 20},
    {Anim::FallForward, cast::fallForward, 20},
    {Anim::Crumple, cast::crumple, 16},
    {Anim::Plummet, cast::plummet, 24},
    {Anim::Struggle, cast::struggle, 24},
    {Anim::GuideStill, cast::guideStill, 20},
    {Anim::GuideWalk, cast::guideWalk, 16},
    {Anim::WyvornFly, cast::wyvornFly, 20},
    {Anim::WyvornGlide, cast::wyvornGlide, 22},
    {Anim::WyvornHover, cast::wyvornHover, 26},
    {Anim::WyvornRise, cast::wyvornRise, 26},
    {Anim::WyvornLift, cast::wyvornLift, 30},
    {Anim::WyvornDive, cast::wyvornDive, 24},
    {Anim::WyvornPerch, cast::wyvornPerch, 15},
    {Anim::WyvornRoll, cast::wyvornRoll, 24},
};

const Rig& rigOf(FigureType figure) { return figure == FigureType::Player ? cast::playerRig() : cast::wyvornRig(); }

std::string skeletonText(FigureType figure) {
    const Rig& rig = rigOf(figure);
    std::string text = pc::format("MANTYPE %d %d\n", games::numberOf(figure), rig.bones().size());
    for (const auto& [name, parent, offset, rest] : rig.bones()) {
        text += pc::format("PART %d\n  OFFSET %.0f %.0f %.0f FROM %d\nENDPART\n", rig.indexOf(name), offset.x, offset.y,
                           offset.z, parent.empty() ? 0 : rig.indexOf(parent));
    }
    return text;
}

// The angles are against the figure, not against the parent.
std::string frameText(const Rig& rig, const Pose& pose) {
    std::string text;
    int part = 0;
    for (const Placement& bone : rig.place(pose)) {
        const auto [turn, pitch, roll] = bone.angles();
        text += pc::format("  PART %d %.2f %.2f %.2f\n", part++, turn, pitch, roll);
    }
    return text;
}

void saveAnimation(Output& out, const vk7::AnimationFile& file) {
    const std::string name(file.path);
    const auto performance = std::ranges::find(kPerformances, file.anim, &Performance::anim);
    require(performance != std::end(kPerformances), name, "it has no clip");
    const Clip clip = performance->clip();
    require(clip.frameCount() >= file.leastFrames, name, "it is too short for the game");

    const Rig& rig = rigOf(file.figure);
    std::string text = pc::format("ANIMATION %d %d %d\n%.1f\n", games::numberOf(file.anim), clip.frameCount(),
                                  rig.bones().size(), performance->framesPerSecond);
    for (int frame = 0; frame < clip.frameCount(); ++frame) {
        text += pc::format("FRAME %d\n", frame) + frameText(rig, clip.at(frame));
    }
    out.writeText(name, text);
    previewAnimation(out, file, rig, clip);
}

}  // namespace

void saveSkeletons(Output& out) {
    for (const FigureType figure : {FigureType::Player, FigureType::Wyvorn}) {
        out.writeText(std::string(vk7::kMantypeFiles[figure]), skeletonText(figure));
    }
}

void saveAnimations(Output& out) {
    for (const vk7::AnimationFile& file : vk7::kAnimationFiles) saveAnimation(out, file);
}

}  // namespace figures
