// Poses a figure: all of it from its animation, then the head and the gun arm from the trackers.
#include <algorithm>

#include "games/VK7/core/angles.h"
#include "games/VK7/core/animation.h"
#include "games/VK7/core/controls.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/scene/aim.h"
#include "games/VK7/scene/figure.h"
#include "games/shared/field_reader.h"
#include "pc/console.h"
#include "pc/maths.h"

namespace vk7 {
namespace {

const ANIMATION* animationOf(const PLAYERREC& figure) {
    const bool loaded = games::isIndex(games::numberOf(figure.anim), kMaxAnimations) && animations[figure.anim];
    return loaded ? &*animations[figure.anim] : nullptr;
}

std::span<const MANPART> skeletonOf(const PLAYERREC& figure) {
    const auto& mantype = mantypes[figure.figureType];
    return mantype ? std::span(mantype->parts) : std::span<const MANPART>();
}

// Brings animTime within the animation first, if need be.
int frameToShow(PLAYERREC& figure, const ANIMATION& animation) {
    if (figure.animTime >= animation.frameCount) {
        pc::write("Frame Too Large!\n");
        figure.animTime = 0;
    } else if (figure.animTime < 0) {
        pc::write("Frame Too Small!\n");
        figure.animTime = animation.frameCount - 1;
    }
    return pc::truncate(figure.animTime);
}

void placeParts(PLAYERREC& figure, std::span<const MANPART> skeleton, const ANIMATION& animation, int frame) {
    const QRCMAT3 heading = orientation(figure.heading);
    const int count = std::min(skeleton.size(), figure.parts().size());
    for (int i = 0; i < count; ++i) {
        QRCMAT3 rotation;
        MAT_MultMat3(&animation.rotation(frame, i), &heading, &rotation);

        PARTOBJ& part = figure.part[i];
        part.setRotation(rotation);
        part.setPosition(i == Part::Root ? figure.pos : figure.part[skeleton[i].parent].toWorld(skeleton[i].offset));
        part.send();
    }
}

Pose advance(PLAYERREC& figure, const ANIMATION& animation, int frameShown) {
    figure.animTime += animation.speed * figure.animSpeed * frameTime;
    if (figure.animTime < 0 || figure.animTime >= animation.frameCount) {
        figure.animTime = figure.animTime < 0 ? animation.frameCount - 1 : 0;
        return Pose::Wrapped;
    }
    figure.prevAnim = figure.anim;
    figure.lastFrame = frameShown;
    figure.posedHeading = figure.heading;
    figure.posedPos = figure.pos;
    return Pose::Posed;
}

struct Arm {
    QRCVEC elbow, hand;
};

// The hand comes as near to its goal as the bones allow, and the elbow hangs below the line to it.
Arm reachFor(QRCVEC goal, QRCVEC shoulder, float upperArm, float forearm) {
    const QRCMAT3 line = aimedAlong(goal - shoulder);
    const float reach = std::min(std::max(length(goal - shoulder), std::fabs(upperArm - forearm)), upperArm + forearm);
    const QRCVEC hand = shoulder + line[QRCMAT::Forward] * reach;

    const float back = (reach * reach + forearm * forearm - upperArm * upperArm) / (2 * reach);
    const float down = pc::sqrtOrZero(forearm * forearm - back * back);
    return {hand - line[QRCMAT::Forward] * back - line[QRCMAT::Up] * down, hand};
}

}  // namespace

Pose ANIM_set_pose(PLAYERREC& figure) {
    const ANIMATION* animation = animationOf(figure);
    if (!animation) {
        pc::write("Null animation number\n");
        return Pose::Failed;
    }

    const int frame = frameToShow(figure, *animation);
    const auto skeleton = skeletonOf(figure);
    if (std::ssize(skeleton) != animation->partCount) {
        pc::print("diff. no. parts %d %d\n", skeleton.size(), animation->partCount);
        pc::print("animation %ld  frame %lf \n", figure.anim, figure.animTime);
        return Pose::Failed;
    }

    placeParts(figure, skeleton, *animation, frame);
    return advance(figure, *animation, frame);
}

void HEAD_pose(int row) {
    PARTOBJ& head = players[row].part[Part::Head];
    head.setRotation(orientation(headRec[row].az, headRec[row].el, headRec[row].rl));
    head.send();
}

void ARM_pose(int row) {
    const auto skeleton = skeletonOf(players[row]);
    if (skeleton.size() <= Part::GunHand) return;

    auto& part = players[row].part;
    const QRCVEC shoulder = part[Part::GunUpperArm].position();
    const QRCVEC goal = part[Part::Head].position() + positionOf(handRec[row]) - positionOf(headRec[row]);
    if (length(goal - shoulder) == 0) return;  // no direction to reach in: the animation's arm stays

    const Arm arm = reachFor(goal, shoulder, skeleton[Part::GunForearm].offset.y, skeleton[Part::GunHand].offset.y);
    part[Part::GunHand].setPosition(arm.hand);
    part[Part::GunHand].setRotation(orientation(handRec[row].az, handRec[row].el, -handRec[row].rl));
    part[Part::GunForearm].setPosition(arm.elbow);
    part[Part::GunForearm].setRotation(aimedAlong(arm.hand - arm.elbow));
    part[Part::GunUpperArm].setRotation(aimedAlong(arm.elbow - shoulder));
    for (const int i : {Part::GunHand, Part::GunForearm, Part::GunUpperArm}) part[i].send();
}

}  // namespace vk7
