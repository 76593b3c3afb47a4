// What a character is made of, and the anatomy that they share.
#pragma once

#include "content/vk7/cast/carving.h"

namespace cast {

// Each part lies about its own joint. The limbs are the right ones, and hang down; the hand points along +y.
struct Body {
    Mesh pelvis, waist, chest, head, arm, forearm, hand, thigh, shin, foot;
};

Body sting(Grain grain);
Body stealth(Grain grain);
Body vega(Grain grain);
Body blaize(Grain grain);
Body guide(Grain grain);

constexpr Surface soft(Color color) { return Surface(color).smooth(); }

// A bare head with its eyes at z 200. A jaw of 1 is square, and one of 0 pointed.
Mesh skull(Grain grain, Color skin, double jaw);
Mesh nose(Color skin, double size);
Mesh neck(Grain grain, Color color, double radius);

struct Gaze {
    Color iris, brow;
    double opening;  // half the height of an eye
    double frown;    // how much lower a brow is at the nose than at the temple
    double browThickness = 18;
};
Mesh eyes(Grain grain, const Mesh& skull, const Gaze& gaze);
Mesh lips(const Mesh& skull, Color color);

// Covers the crown and the back of a skull, and leaves the face free.
Mesh scalp(Grain grain, const Surface& surface);

Mesh shoe(Grain grain, double halfWidth, Color upper, Color toeCap);

}  // namespace cast
