// The skeleton of a figure of rigid parts, one a bone.
#pragma once

#include "content/kit/mesh/render.h"
#include "content/kit/output/output.h"
#include "content/kit/rig/pose.h"

namespace kit {

struct Bone {
    std::string name;
    std::string parent;  // an earlier bone; empty for the first
    Vec3 offset;         // of the joint, in the parent's axes
    Angles rest;         // against the parent; a pose turns the bone on from here, about its own axes
};

class Rig {
public:
    explicit Rig(std::vector<Bone> bones);

    const std::vector<Bone>& bones() const { return bones_; }
    std::size_t indexOf(const std::string& bone) const;

    // Every bone in the figure's own space; angles() of each is its absolute rotation.
    std::vector<Placement> place(const Pose& pose) const;
    // The whole figure, from one mesh a bone, each with its joint at the origin.
    Mesh assemble(const std::vector<Mesh>& parts, const Pose& pose) const;

private:
    std::vector<Bone> bones_;
};

// Draws ten frames on the contact sheet "clips", from the right and from the front left. The line
// is the ground that the figure stands on at rest.
void previewClip(Output& out, const std::string& label, const Rig& rig, const std::vector<Mesh>& parts,
                 const Clip& clip, const Look& look = {});

}  // namespace kit
