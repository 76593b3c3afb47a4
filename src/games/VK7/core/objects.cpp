#include "games/VK7/core/objects.h"

#include <algorithm>

#include "games/VK7/core/angles.h"

namespace vk7 {

void PARTOBJ::reset(int slot, INT32 modelId, int priority) {
    modelNumber = slot;
    model = {.id = modelId,
             .mat = MAT_IDENTITY,
             .scale = {1, 1, 1},
             .priority = priority,
             .lights = PIX_LIGHT1,
             .update = PIX_UPDATE_ALL};
    setViewStates(ViewState::Shown);
}

QRCMAT3 PARTOBJ::rotation() const { return {{model.mat.row(QRCMAT::Right), forward(), up()}}; }

QRCVEC PARTOBJ::toWorld(QRCVEC local) const {
    return local.x * model.mat.row(QRCMAT::Right) + local.y * forward() + local.z * up() + position();
}

void PARTOBJ::setId(INT32 modelId) {
    model.id = modelId;
    model.update |= PIX_MODEL_ID;
}

void PARTOBJ::setPosition(QRCVEC position) {
    model.mat.setRow(QRCMAT::Position, position);
    model.update |= PIX_MODEL_POSITION;
}

void PARTOBJ::setHeight(float z) { setPosition({position().x, position().y, z}); }

void PARTOBJ::setRotation(const QRCMAT3& rotation) {
    vk7::setRotation(model.mat, rotation);
    model.update |= PIX_MODEL_ROTATION;
}

void PARTOBJ::setScale(QRCVEC scale) {
    model.scale = scale;
    model.update |= PIX_MODEL_SCALE;
}

void PARTOBJ::setPen(int pen, Rgb colour) {
    model.pen[pen] = pixColour(colour);
    model.update |= PIX_MODEL_PENS;
}

void PARTOBJ::setPriority(int priority) {
    model.priority = priority;
    model.update |= PIX_MODEL_OTHER;
}

void PARTOBJ::send(UINT32 update) {
    model.update |= update;
    PIX_SetModel(modelNumber, &model);
}

void ARENAOBJ::resetOnScreen(int slot, int priority, const BLITDESC& picture, UINT16 mode, int x, int y) {
    reset(slot, PIX_ID_SCREEN_BLIT, priority);
    bitmap = {.mode = mode, .transparency = kOpaque};
    setPicture(picture);
    setSize(picture.srcdx, picture.srcdy);
    moveTo(x, y);
}

void ARENAOBJ::makeWorldBlit(const BLITDESC& picture, UINT16 mode, float width, float height) {
    setId(PIX_ID_WORLD_BLIT);
    bitmap.mode = mode;
    setPicture(picture);
    setSize(width, height);
    moveTo(0, 0);
}

void ARENAOBJ::setPicture(const BLITDESC& picture) {
    bitmap.bitmap = picture.bitmap;
    bitmap.srcx = picture.srcx;
    bitmap.srcy = picture.srcy;
    bitmap.srcdx = picture.srcdx;
    bitmap.srcdy = picture.srcdy;
    markBitmap();
}

void ARENAOBJ::setSize(float width, float height) {
    const bool centred = model.id == PIX_ID_WORLD_BLIT;
    bitmap.dstdx = width;
    bitmap.dstdy = height;
    bitmap.dstoffx = centred ? width / 2 : 0;
    bitmap.dstoffy = centred ? height / 2 : 0;
    markBitmap();
}

void ARENAOBJ::moveTo(int x, int y) {
    bitmap.dstx = x;
    bitmap.dsty = y;
    markBitmap();
}

void ARENAOBJ::setColour(Rgb colour) {
    bitmap.startcolor = pixColour(colour);
    markBitmap();
}

void ARENAOBJ::setColours(Rgb top, Rgb foot) {
    bitmap.mode = (bitmap.mode & ~PIX_BLIT_COLOUR) | PIX_BLIT_RAMP;
    bitmap.endcolor = pixColour(foot);
    setColour(top);
}

void ARENAOBJ::setGlow(Rgb colour) {
    constexpr Rgb kLeast{150, 190, 90};
    setColours(
        {std::max(colour.red, kLeast.red), std::max(colour.green, kLeast.green), std::max(colour.blue, kLeast.blue)},
        colour);
}

void ARENAOBJ::sendShadow(int slot) const {
    constexpr int kOffset = 2;
    ARENAOBJ shadow = *this;
    shadow.modelNumber = slot;
    shadow.setPriority(model.priority - 1);
    shadow.setColours(kBlack, kBlack);
    shadow.moveTo(bitmap.dstx + kOffset, bitmap.dsty + kOffset);
    shadow.send(PIX_UPDATE_ALL);
}

void ARENAOBJ::setMask(Rgb colour) {
    bitmap.maskcolor = pixColour(colour);
    markBitmap();
}

void ARENAOBJ::setTransparency(int level) {
    bitmap.transparency = level;
    markBitmap();
}

void ARENAOBJ::markBitmap() {
    bitmap.update = PIX_UPDATE_ALL;
    model.data = &bitmap;
    model.update |= PIX_MODEL_DATA;
}

void addSlotsToViews(int first, int count, UINT32 views) {
    for (int slot = first; slot < first + count; ++slot) PIX_AddModelToView(slot, views);
}

void removeSlotsFromViews(int first, int count, UINT32 views) {
    for (int slot = first; slot < first + count; ++slot) PIX_RemoveModelFromView(slot, views);
}

}  // namespace vk7
