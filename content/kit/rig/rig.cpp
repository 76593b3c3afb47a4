#include "content/kit/rig/rig.h"

#include "content/kit/picture/filters.h"
#include "content/kit/picture/font.h"

namespace kit {

Rig::Rig(std::vector<Bone> bones) : bones_(std::move(bones)) {
    for (std::size_t i = 1; i < bones_.size(); ++i) {
        require(indexOf(bones_[i].name) == i, bones_[i].name, "two bones have this name");
        require(indexOf(bones_[i].parent) < i, bones_[i].name, "its parent must come before it");
    }
}

std::size_t Rig::indexOf(const std::string& bone) const {
    const auto found = std::ranges::find(bones_, bone, &Bone::name);
    require(found != bones_.end(), bone, "no such bone");
    return found - bones_.begin();
}

std::vector<Placement> Rig::place(const Pose& pose) const {
    std::vector<Angles> angles(bones_.size());
    for (const auto& [bone, joint] : pose.joints) angles[indexOf(bone)] = joint;
    std::vector<Placement> placements;
    for (const Bone& bone : bones_) {
        const Placement parent = placements.empty() ? Placement() : placements[indexOf(bone.parent)];
        const Placement atRest = parent.carry(Placement::turned(bone.rest, bone.offset));
        placements.push_back(atRest.carry(Placement::turned(angles[placements.size()])));
    }
    return placements;
}

Mesh Rig::assemble(const std::vector<Mesh>& parts, const Pose& pose) const {
    require(parts.size() == bones_.size(), "figure", "it needs one mesh a bone");
    const std::vector<Placement> placements = place(pose);
    Mesh figure;
    for (std::size_t i = 0; i < parts.size(); ++i) figure += parts[i].placed(placements[i]);
    return figure;
}

void previewClip(Output& out, const std::string& label, const Rig& rig, const std::vector<Mesh>& parts,
                 const Clip& clip, const Look& look) {
    constexpr int kFrames = 10, kCellSize = 146, kNumberSize = 10;
    static constexpr double kTurns[] = {-90, 30};
    out.preview("clips", label, [&] {
        const Bounds rest = rig.assemble(parts, {}).bounds();
        const double radius = length(rest.size()) / 2, ground = (1 + rest.size().z / 2 / radius) / 2 * kCellSize;
        return cellSheet(kFrames, std::size(kTurns), Picture(kCellSize, kCellSize), [&](int index, Picture& cell) {
            const int frame = index % kFrames * (clip.frameCount() - 1) / (kFrames - 1);
            const Camera camera = Camera::showing(rest.centre(), radius, kTurns[index / kFrames], 0);
            cell.fill(Shape::rectangle(Box(0, ground, kCellSize, 1)), kBlack);
            cell.draw(render(rig.assemble(parts, clip.at(frame)), camera, kCellSize, kCellSize, look));
            drawPixelText(cell, std::to_string(frame), {2, kNumberSize}, Font::Sans, kNumberSize, kWhite);
        });
    });
}

}  // namespace kit
