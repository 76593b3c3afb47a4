#include "content/vk7/cast/cast.h"

#include "content/vk7/cast/body.h"
#include "content/vk7/cast/gear.h"

namespace cast {
namespace {

// A computer player's arm is put together with one length for both bones.
constexpr double kArmBone = 500;
constexpr double kHipDrop = vk7::kRootHeight + vk7::kFootSink - kThighLength - kShinLength;

// The game aims an arm's bones along their +y, so they are stored lying forward, and hang only by their rest angle.
constexpr Angles kHanging{.pitch = -90}, kRaised{.pitch = 90};

constexpr games::EnumArray<vk7::Character, Body (*)(Grain), vk7::kCharacterCount> kBodies{sting, stealth, vega, blaize,
                                                                                          guide};

}  // namespace

const Rig& playerRig() {
    static const Rig rig({
        {"pelvis"},
        {"waist", "pelvis", {0, 0, 130}},
        {"chest", "waist", {0, 0, 300}},
        {"head", "chest", {0, 0, 700}},
        {"arm.left", "chest", {-400, 0, 480}, kHanging},
        {"forearm.left", "arm.left", {0, kArmBone, 0}},
        {"hand.left", "forearm.left", {0, kArmBone, 0}},
        {"arm.right", "chest", {400, 0, 480}, kHanging},
        {"forearm.right", "arm.right", {0, kArmBone, 0}},
        {"hand.right", "forearm.right", {0, kArmBone, 0}},
        {"thigh.left", "pelvis", {-170, 0, -kHipDrop}},
        {"shin.left", "thigh.left", {0, 0, -kThighLength}},
        {"foot.left", "shin.left", {0, 0, -kShinLength}},
        {"thigh.right", "pelvis", {170, 0, -kHipDrop}},
        {"shin.right", "thigh.right", {0, 0, -kThighLength}},
        {"foot.right", "shin.right", {0, 0, -kShinLength}},
    });
    return rig;
}

std::vector<Mesh> partsOf(vk7::Character character, int detail) {
    const Body body = kBodies[character]({.isFine = detail == vk7::Detail::Near});
    require(body.head.bounds().high.y < vk7::kEyeOffset.y, "head", "it reaches in front of its player's eye");
    return {moonlit(body.pelvis),
            moonlit(body.waist),
            moonlit(body.chest),
            moonlit(body.head),
            moonlit(body.arm.mirrored()).turned(kRaised),
            moonlit(body.forearm.mirrored()).turned(kRaised),
            emptyHand(),
            moonlit(body.arm).turned(kRaised),
            moonlit(body.forearm).turned(kRaised),
            moonlit(body.hand),
            moonlit(body.thigh.mirrored()),
            moonlit(body.shin.mirrored()),
            moonlit(body.foot.mirrored()),
            moonlit(body.thigh),
            moonlit(body.shin),
            moonlit(body.foot)};
}

Look lookOf(vk7::Character character) {
    const auto [red, green, blue] = vk7::characterColours[character];
    return {.pens = {{0, Color(red / 255.0, green / 255.0, blue / 255.0)}}, .ambient = 0.7, .directional = 0.3};
}

}  // namespace cast
