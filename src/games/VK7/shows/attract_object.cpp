#include "games/VK7/shows/attract_object.h"

#include "games/VK7/core/angles.h"
#include "games/VK7/core/slots.h"
#include "games/VK7/core/timing.h"
#include "games/VK7/scene/graphics.h"
#include "games/VK7/shows/pictures.h"

namespace vk7 {
namespace {

constexpr float kFullBrightness = 255;
constexpr float kFadeInRate = 510;
constexpr float kFadeOutRate = 255;
constexpr float kTurnRate = 1.2f * kPi;

struct AttractObject {
    bool wanted = false;
    float brightness = 0;
    float angle = 0;
    int viewRow = 0;
    QRCVEC offset{};
    bool inView = false;
};

PerSeat<AttractObject> attractObjects;

constexpr int slotOf(int seat) { return slots::overlay(seat, slots::kAttractObject); }

}  // namespace

void placeBeforeView(PARTOBJ& object, int viewRow, QRCVEC offset, float turn) {
    const QRCMAT& view = views[viewRow].view.mat;
    const auto inWorld = [&](QRCVEC v) {
        return v.x * view.row(QRCMAT::Right) + v.y * view.row(QRCMAT::Forward) + v.z * view.row(QRCMAT::Up);
    };
    object.setRotation({{inWorld(turned({1, 0, 0}, turn)), inWorld(facing(turn)), inWorld(kUp)}});
    object.setPosition(views[viewRow].eye() + inWorld(offset));
}

void ATTRACT_OBJECT_init(int seat) {
    ATTRACT_OBJECT_remove(seat);
    attractObjects[seat].brightness = kFullBrightness;
}

void ATTRACT_OBJECT_show(int seat, int viewRow, QRCVEC offset) {
    AttractObject& emblem = attractObjects[seat];
    emblem.wanted = emblem.inView = true;
    emblem.viewRow = viewRow;
    emblem.offset = offset;
}

void ATTRACT_OBJECT_fade_out(int seat) { attractObjects[seat].wanted = false; }

void ATTRACT_OBJECT_remove(int seat) {
    attractObjects[seat] = {};
    PIX_RemoveModelFromView(slotOf(seat), windowView[seat]);
}

void ATTRACT_OBJECT_update(int seat) {
    AttractObject& emblem = attractObjects[seat];
    if (!emblem.inView) return;
    emblem.brightness = emblem.wanted ? VALUE_step_towards(kFullBrightness, emblem.brightness, kFadeInRate)
                                      : VALUE_step_towards(0, emblem.brightness, kFadeOutRate);
    if (!emblem.wanted && emblem.brightness == 0) return ATTRACT_OBJECT_remove(seat);
    emblem.angle = ANGLE_wrap(emblem.angle + kTurnRate * frameTime);

    PARTOBJ object;
    object.reset(slotOf(seat), objectModels[Model::AttractObject], priority::kSight);
    const float size = emblem.brightness / kFullBrightness;  // the boards can't fade a model, so it dwindles
    object.setScale({size, size, size});
    placeBeforeView(object, emblem.viewRow, emblem.offset, emblem.angle);
    present(object, windowView[seat]);
}

}  // namespace vk7
