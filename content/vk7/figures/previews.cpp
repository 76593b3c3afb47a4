#include "content/vk7/figures/previews.h"

#include "content/kit/mesh/model_file.h"
#include "content/vk7/cast/cast.h"
#include "content/vk7/cast/moves.h"
#include "content/vk7/cast/wyvorn.h"

namespace figures {
namespace {

using namespace kit;
using vk7::Character;

constexpr int kNearSize = 480, kFarSize = 120;

void previewCharacter(Output& out, Character character) {
    const Pose pose = character == Character::Guide ? cast::guideStill().at(16) : cast::flourish().at(7);
    const std::vector<Mesh> near = cast::partsOf(character), far = cast::partsOf(character, vk7::Detail::Far);
    const Look look = cast::lookOf(character);
    previewMesh(out, "cast", "near", cast::playerRig().assemble(near, pose), look, kNearSize);
    previewMesh(out, "cast-far", "far", cast::playerRig().assemble(far, pose), look, kFarSize);
    previewMesh(out, "heads", "near", near[vk7::Part::Head], look);
}

}  // namespace

void previewCast(Output& out) {
    for (int i = 0; i < vk7::kCharacterCount; ++i) previewCharacter(out, games::nth(Character::Sting, i));
    for (const Pose& pose : {cast::wyvornGlide().at(9), cast::wyvornHover().at(5)}) {
        previewMesh(out, "cast", "wyvorn", cast::wyvornRig().assemble(cast::wyvornParts(), pose), {}, kNearSize);
    }
}

void previewAnimation(Output& out, const vk7::AnimationFile& file, const Rig& rig, const Clip& clip) {
    static const std::vector<Mesh> player = cast::partsOf(Character::Vega), guide = cast::partsOf(Character::Guide),
                                   wyvorn = cast::wyvornParts();
    const bool isGuides = file.anim == vk7::Anim::GuideStill || file.anim == vk7::Anim::GuideWalk;
    const std::vector<Mesh>& parts = file.figure == vk7::FigureType::Wyvorn ? wyvorn : isGuides ? guide : player;
    previewClip(out, std::string(file.path), rig, parts, clip);
}

}  // namespace figures
