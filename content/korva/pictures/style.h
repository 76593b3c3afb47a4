// The look that KORVA's pictures share: a ride through caves, crypts, dark woods and a castle, lit by fire. Bone
// and old gold for what is read, ember and blood for what burns, iron for frames.
#pragma once

#include "content/kit/base/random.h"
#include "content/kit/picture/filters.h"
#include "content/kit/picture/lettering.h"

namespace pictures {

using namespace kit;

inline constexpr Color kBone = 0xEDE2C4;
inline constexpr Color kOldGold = 0xD9A441;
inline constexpr Color kEmber = 0xFF7A1A;
inline constexpr Color kFlame = 0xFFC24A;
inline constexpr Color kBlood = 0x9E1020;
inline constexpr Color kIron = 0x5B5E66;
inline constexpr Color kSoot = 0x1A1418;  // outlines: never pure black, which is the mask
inline constexpr Color kMoss = 0x4F6B2C;
inline constexpr Color kNight = 0x0B0A12;

inline Paint gilt() { return Paint::down({0xFFF2C0, kOldGold, 0xA86A1E, 0xE0B050}); }
inline Paint ironPaint() { return Paint::down({0xA8ACB4, kIron, 0x30323A, 0x7A7E88}); }
inline Paint flamePaint() { return Paint::down({0xFFF4C0, kFlame, kEmber, 0xB82A10}); }

inline void shine(Picture& picture, Point centre, double radius, Color color) {
    const double strength = color.alpha;
    const Paint light =
        Paint::radial(centre, radius,
                      {color, color.withAlpha(0.45 * strength), color.withAlpha(0.12 * strength), color.withAlpha(0)});
    picture.fill(Shape::circle(centre, radius), light, Blend::Add);
}

// A heater shield: flat top, sides curving to a point.
inline Shape shieldShape(Box box) {
    const double l = box.x, t = box.y, r = box.x + box.width, b = box.y + box.height, m = box.x + box.width / 2;
    Shape shape;
    shape.moveTo({l, t});
    shape.lineTo({r, t});
    shape.curveTo({r, t + box.height * 0.55}, {m, b});
    shape.curveTo({l, t + box.height * 0.55}, {l, t});
    return shape;
}

}  // namespace pictures
