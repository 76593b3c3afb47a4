// The records of things that are drawn, and the few ways in which they reach the boards.
#pragma once

#include "games/VK7/core/game.h"
#include "games/VK7/defs/colours.h"
#include "games/VK7/defs/object_types.h"
#include "pix_draw.h"
#include "pix_scene.h"

namespace vk7 {

// A library view's mask, by window.
inline constexpr PerSeat<UINT32> windowView{PIX_VIEW1, PIX_VIEW2};
inline constexpr UINT32 kBothViews = PIX_VIEW1 | PIX_VIEW2;

// The views that show a slot's game.
inline UINT32 viewsOf(int slot) { return seatsOf(slot).size() == kSeats ? kBothViews : windowView[slot]; }

inline constexpr UINT16 kOpaque = 255;  // the transparency value that lets nothing through

enum class ViewState : UINT8 { Shown, KeptOut, OutOfCone };

// One model slot.
struct PARTOBJ {
    int modelNumber = 0;
    PIXMODEL model{};
    PerSeat<ViewState> viewState{};  // by window; the visibility pass obeys KeptOut

    // Starts afresh: shown, at the origin, unturned, at full size and under light 1. It is not yet sent.
    void reset(int slot, INT32 modelId, int priority = 0);

    QRCVEC position() const { return model.mat.row(QRCMAT::Position); }
    QRCVEC forward() const { return model.mat.row(QRCMAT::Forward); }
    QRCVEC up() const { return model.mat.row(QRCMAT::Up); }
    QRCMAT3 rotation() const;
    QRCVEC toWorld(QRCVEC local) const;  // the scale is not applied

    // Each of these also marks its field for the next send.
    void setId(INT32 modelId);
    void setPosition(QRCVEC position);
    void setHeight(float z);
    void setRotation(const QRCMAT3& rotation);
    void setScale(QRCVEC scale);
    void setPen(int pen, Rgb colour);
    void setPriority(int priority);

    // PIX_SetModel, with what has been marked and any further update bits.
    void send(UINT32 update = 0);

    void addTo(UINT32 views) const { PIX_AddModelToView(modelNumber, views); }
    void removeFrom(UINT32 views) const { PIX_RemoveModelFromView(modelNumber, views); }
    void setViewStates(ViewState state) { viewState.fill(state); }
};

// A bitmap's handle, and the rectangle to take from it.
struct BLITDESC {
    INT16 srcx = 0, srcy = 0, srcdx = 0, srcdy = 0;
    UINT16 bitmap = 0;
};

// A model slot that can also show a bitmap: an object of the arena, or an overlay.
// While it shows one, `model.data` points into the record itself, so a copy must be reset before it is sent.
struct ARENAOBJ : PARTOBJ {
    PIXBITMAP bitmap{};
    bool active = false;  // players and bullets meet it
    ObjectKind kind = ObjectKind::Floor;
    float typeValue = 0;  // its type's radius: from nearer than this it is drawn whatever the view's direction

    // Starts afresh as an opaque picture at its own size, its top left corner at x, y. It is not yet sent.
    void resetOnScreen(int slot, int priority, const BLITDESC& picture, UINT16 mode, int x, int y);

    // Turns the object into a picture of this size in the scene, centred on its position.
    void makeWorldBlit(const BLITDESC& picture, UINT16 mode, float width, float height);

    // Each of these also marks the bitmap for the next send.
    void setPicture(const BLITDESC& picture);  // the size drawn stays as it is
    void setSize(float width, float height);   // and centres a world blit
    void moveTo(int x, int y);
    void setColour(Rgb colour);  // of a one-bit picture
    void setColours(Rgb top, Rgb foot);
    void setGlow(Rgb colour);  // pale at the top, since pure red and blue are lost against the scenery
    void setMask(Rgb colour);
    void setTransparency(int level);  // 0 invisible to kOpaque

    // Sends a black copy of a one-bit screen picture, just behind it, to another slot.
    void sendShadow(int slot) const;

private:
    void markBitmap();
};

constexpr PIXCOL pixColour(Rgb colour) { return {colour.red, colour.green, colour.blue, 0}; }

void addSlotsToViews(int first, int count, UINT32 views);
void removeSlotsFromViews(int first, int count, UINT32 views);

}  // namespace vk7
